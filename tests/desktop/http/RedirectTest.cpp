#include "adapters/http/Redirect.h"

#include <gtest/gtest.h>

#include "TransportTest.h"

namespace larkspan::adapters {
namespace {

constexpr auto home = "https://service.test/user/api/v1/status-pages";

struct OriginRow {
    const char* location;
    bool isFollowed;
};

class EachOrigin : public testing::TestWithParam<OriginRow> {};

TEST_P(EachOrigin, IsFollowedOnlyWhereSchemeHostAndPortAreTheServices)
{
    EXPECT_EQ(afterRedirect(get(home), 302, GetParam().location).has_value(), GetParam().isFollowed)
        << GetParam().location;
}

INSTANTIATE_TEST_SUITE_P(Location, EachOrigin,
    testing::Values(OriginRow{"https://service.test/", true}, OriginRow{"https://service.test:443/x?y", true},
        OriginRow{"HTTPS://SERVICE.test/x", true}, OriginRow{"https://service.test", true},
        OriginRow{"http://service.test/", false}, OriginRow{"http://service.test:443/", false},
        OriginRow{"https://service.test:8443/", false}, OriginRow{"https://other.test/", false},
        OriginRow{"https://api.service.test/", false}, OriginRow{"https://service.test.evil.test/", false},
        OriginRow{"https://service.test@evil.test/", false}, OriginRow{"https://user:word@service.test/", false},
        OriginRow{"https://evil.test/https://service.test/", false}, OriginRow{"ftp://service.test/", false},
        OriginRow{"//service.test/", false}, OriginRow{"", false}, OriginRow{"https://", false},
        OriginRow{"https://service.test:99999/", false}));

struct MethodRow {
    const char* method;
    int status;
    std::optional<const char*> next;
};

class EachMethodAndStatus : public testing::TestWithParam<MethodRow> {};

TEST_P(EachMethodAndStatus, GoesOnAsTheStatusSaysOrNotAtAll)
{
    const auto& [method, status, expected] = GetParam();
    auto sent = request(method, home, "body");
    sent.headers = {{"Content-Type", "application/json"}, {"X-API-Key", "key"}};

    const auto next = afterRedirect(sent, status, "https://service.test/new");

    ASSERT_EQ(next.has_value(), expected.has_value());
    if (!next) return;
    const bool isAsItWas = next->method == method;
    EXPECT_EQ(next->method, *expected);
    EXPECT_EQ(next->url, "https://service.test/new");
    EXPECT_EQ(next->body, isAsItWas ? sent.body : std::nullopt);
    EXPECT_EQ(next->headers.size(), isAsItWas ? 2 : 1);
    EXPECT_EQ(next->headers.back(), (std::pair<std::string, std::string>("X-API-Key", "key")));
}

INSTANTIATE_TEST_SUITE_P(Reads, EachMethodAndStatus,
    testing::Values(MethodRow{"GET", 301, "GET"}, MethodRow{"GET", 302, "GET"}, MethodRow{"GET", 303, "GET"},
        MethodRow{"GET", 307, "GET"}, MethodRow{"GET", 308, "GET"}, MethodRow{"HEAD", 302, "HEAD"},
        MethodRow{"GET", 300, {}}, MethodRow{"GET", 304, {}}, MethodRow{"GET", 305, {}}, MethodRow{"GET", 200, {}},
        MethodRow{"GET", 201, {}}));

INSTANTIATE_TEST_SUITE_P(Writes, EachMethodAndStatus,
    testing::Values(MethodRow{"POST", 301, {}}, MethodRow{"POST", 302, {}}, MethodRow{"POST", 303, "GET"},
        MethodRow{"POST", 307, "POST"}, MethodRow{"POST", 308, "POST"}, MethodRow{"PUT", 301, {}},
        MethodRow{"PUT", 307, "PUT"}, MethodRow{"PATCH", 302, {}}, MethodRow{"PATCH", 308, "PATCH"},
        MethodRow{"DELETE", 301, {}}, MethodRow{"DELETE", 302, {}}, MethodRow{"DELETE", 303, "GET"},
        MethodRow{"DELETE", 307, "DELETE"}, MethodRow{"POST", 201, {}}));

/// Redirects every request but those for /end to `location`.
FaultServer::Script redirects(std::string location, std::string status = "302 Found")
{
    return [location = std::move(location), status](Conversation& peer, const ReceivedRequest& request) {
        if (request.line.find(" /end ") != std::string::npos) return peer.answer("200 OK", "the end");
        peer.answer(status, "moved", "Location: " + location + "\r\n");
    };
}

HttpRequest withKey(HttpRequest made)
{
    made.headers = {{"Authorization", "Bearer key"}, {"X-API-Key", "key"}};
    return made;
}

TEST_F(Transport, FollowsARedirectWithinTheOriginWithAllHeaders)
{
    FaultServer server(identity(), redirects("/end"));
    EXPECT_THAT(send(withKey(get(server.url("/start")))), answers(200, "the end"));

    const auto last = server.requests().back();
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(last.header("authorization"), "Bearer key");
    EXPECT_EQ(last.header("x-api-key"), "key");
    EXPECT_EQ(server.handshakes(), 1);
}

TEST_F(Transport, FollowsARedirectRelativeToThePath)
{
    FaultServer server(identity(), redirects("../end"));
    EXPECT_THAT(send(get(server.url("/a/b"))), answers(200, "the end"));
}

TEST_F(Transport, FollowsTenRedirectsAndAnswersTheEleventhAsItsStatus)
{
    FaultServer server(identity(), redirects("/again"));
    EXPECT_THAT(send(get(server.url("/start"))), answers(302, "moved"));
    EXPECT_EQ(server.requests().size(), 11);
}

TEST_F(Transport, SendsAWriteOnceToThePlaceThatA308Names)
{
    FaultServer server(identity(), redirects("/end", "308 Permanent Redirect"));
    EXPECT_THAT(send(request("POST", server.url("/start"), "body")), answers(200, "the end"));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[1].line, "POST /end HTTP/1.1");
    EXPECT_EQ(server.requests()[1].body, "body");
    EXPECT_EQ(server.handshakes(), 2);
}

TEST_F(Transport, SendsAWriteToNoPlaceTwice)
{
    FaultServer server(identity(), redirects("/again?x", "307 Temporary Redirect"));
    EXPECT_THAT(send(request("POST", server.url("/start"), "body")), answers(307));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[1].line, "POST /again?x HTTP/1.1");
}

TEST_F(Transport, SendsAWriteNotBackToWhereItBegan)
{
    FaultServer server(identity(), redirects("/start", "308 Permanent Redirect"));
    EXPECT_THAT(send(request("PUT", server.url("/start"), "body")), answers(308));
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(Transport, SendsAWriteNoFurtherOnA302)
{
    FaultServer server(identity(), redirects("/end"));
    EXPECT_THAT(send(request("POST", server.url("/start"), "body")), answers(302));
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(Transport, AnswersARedirectWithoutAPlaceAsItsStatus)
{
    FaultServer server(identity(), [](Conversation& peer, const auto&) { peer.answer("302 Found", "nowhere"); });
    EXPECT_THAT(send(get(server.url())), answers(302, "nowhere"));
}

TEST_F(Transport, AnswersARedirectToAnotherPortAsItsStatusAndTheKeyNeverArrivesThere)
{
    FaultServer other(identity(), redirects("/end"));
    FaultServer server(identity(), redirects(other.url("/end")));
    EXPECT_THAT(send(withKey(get(server.url("/start")))), answers(302, "moved"));
    EXPECT_EQ(other.connections(), 0);
}

TEST_F(Transport, AnswersARedirectToAnotherNameOfTheSameServerAsItsStatus)
{
    int port = 0;
    FaultServer server(identity(), [&port](Conversation& peer, const auto&) {
        peer.answer("302 Found", "", "Location: https://localhost:" + std::to_string(port) + "/end\r\n");
    });
    port = server.port();
    EXPECT_THAT(send(withKey(get(server.url("/start")))), answers(302));
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(Transport, AnswersARedirectToPlainHttpAsItsStatus)
{
    FaultServer other(identity(), nullptr);
    FaultServer server(identity(), redirects("http://127.0.0.1:" + std::to_string(other.port()) + "/end"));
    EXPECT_THAT(send(withKey(get(server.url("/start")))), answers(302));
    EXPECT_EQ(other.connections(), 0);
}

TEST_F(Transport, AnswersARedirectToAPlaceThatIsNoUrlAsItsStatus)
{
    FaultServer server(identity(), redirects("https://[half/"));
    EXPECT_THAT(send(get(server.url("/start"))), answers(302));
}

TEST_F(Transport, DoesNotFollowARedirectThatBreaksOff)
{
    FaultServer server(identity(), [](Conversation& peer, const auto&) {
        peer.write("HTTP/1.1 302 Found\r\nLocation: /end\r\nContent-Le");
        peer.close();
    });
    EXPECT_THAT(send(get(server.url("/start"))), fails(URLError::Code::networkConnectionLost));
    EXPECT_EQ(server.requests().size(), 1);
}

}  // namespace
}  // namespace larkspan::adapters
