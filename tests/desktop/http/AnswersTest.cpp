#include <algorithm>

#include "Packing.h"
#include "TransportTest.h"

namespace larkspan::adapters {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// The headers that the protocol requires in every request.
std::vector<std::string> headersOfTheProtocol(const FaultServer& server)
{
    return {"Host: 127.0.0.1:" + std::to_string(server.port()), "Accept-Encoding: deflate, gzip, br, zstd"};
}

TEST_F(Transport, GivesStatusAndBodyOfAnAnswer)
{
    FaultServer server(identity(), [](Conversation& peer, const auto&) { peer.answer("404 Nothing here", "no page"); });
    EXPECT_THAT(send(get(server.url("/user/api/v1/status-pages"))), answers(404, "no page"));
    EXPECT_EQ(server.requests().at(0).line, "GET /user/api/v1/status-pages HTTP/1.1");
}

TEST_F(Transport, CompletesOnTheLoopAndNeverInsideTheCall)
{
    FaultServer server(identity(), [](Conversation& peer, const auto&) { peer.answer("200 OK"); });
    std::promise<std::pair<bool, bool>> seen;
    loop.post([&] {
        auto hasReturned = std::make_shared<bool>(false);
        transport().send(get("no URL at all"), {},
            [&, hasReturned](const Result&) { seen.set_value({loop.isOnItsThread(), *hasReturned}); });
        *hasReturned = true;
    });
    EXPECT_EQ(seen.get_future().get(), std::pair(true, true));
}

TEST_F(Transport, TakesAnEmptyBodyAsItIs)
{
    FaultServer server(identity(), [](Conversation& peer, const auto&) { peer.answer("200 OK", ""); });
    EXPECT_THAT(send(get(server.url())), answers(200, IsEmpty()));
}

TEST_F(Transport, TakesAnAnswerWithoutContent)
{
    FaultServer server(
        identity(), [](Conversation& peer, const auto&) { peer.write("HTTP/1.1 204 No Content\r\n\r\n"); });
    EXPECT_THAT(send(request("DELETE", server.url())), answers(204, IsEmpty()));
}

TEST_F(Transport, TakesABodyInChunks)
{
    FaultServer server(identity(), [](Conversation& peer, const auto&) {
        peer.write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n");
    });
    EXPECT_THAT(send(get(server.url())), answers(200, "abcde"));
}

TEST_F(Transport, TakesABodyThatEndsWithItsConnection)
{
    FaultServer server(identity(), [](Conversation& peer, const auto&) {
        peer.write("HTTP/1.1 200 OK\r\n\r\nall of it");
        peer.close();
    });
    EXPECT_THAT(send(get(server.url())), answers(200, "all of it"));
}

TEST_F(Transport, TakesALengthThatIsToldTwiceAlike)
{
    FaultServer server(identity(), [](Conversation& peer, const auto&) {
        peer.write("HTTP/1.1 200 OK\r\nContent-Length: 3\r\ncontent-length:3 , 3\r\n\r\nabc");
    });
    EXPECT_THAT(send(get(server.url())), answers(200, "abc"));
}

TEST_F(Transport, TakesTheLengthOfTheAnswerWhateverAnInterimOneTold)
{
    FaultServer server(identity(), [](Conversation& peer, const auto&) {
        peer.write("HTTP/1.1 103 Early Hints\r\nContent-Length: 5\r\n\r\n");
        peer.answer("200 OK", "abc");
    });
    EXPECT_THAT(send(get(server.url())), answers(200, "abc"));
}

TEST_F(Transport, UnpacksABody)
{
    const std::string text(100'000, 'x');
    FaultServer server(identity(), [packed = gzip(text)](Conversation& peer, const auto&) {
        peer.answer("200 OK", packed, "Content-Encoding: gzip\r\n");
    });
    EXPECT_THAT(send(get(server.url())), answers(200, text));
}

TEST_F(Transport, PassesOverInterimAnswers)
{
    FaultServer server(identity(), [](Conversation& peer, const auto&) {
        peer.write("HTTP/1.1 103 Early Hints\r\n\r\n");
        peer.answer("200 OK", "the answer");
    });
    EXPECT_THAT(send(get(server.url())), answers(200, "the answer"));
}

TEST_F(Transport, SendsTheHeadersOfTheClientAndThoseOfTheProtocolOnly)
{
    FaultServer server(identity(), [](Conversation& peer, const auto&) { peer.answer("200 OK"); });
    auto sent = get(server.url());
    sent.headers = {{"Authorization", "Bearer key"}, {"X-API-Key", "key"}, {"X-Empty", ""}};
    send(sent);

    auto expected = headersOfTheProtocol(server);
    expected.insert(expected.end(), {"Authorization: Bearer key", "X-API-Key: key", "X-Empty:"});
    EXPECT_THAT(server.requests().at(0).headers, UnorderedElementsAreArray(expected));
}

TEST_F(Transport, SendsABodyWithItsLengthAndTheTypeGivenAndWaitsForNoLeave)
{
    FaultServer server(identity(), [](Conversation& peer, const auto&) { peer.answer("201 Created"); });
    const std::string body(2'000'000, 'b');
    auto sent = request("POST", server.url(), body);
    sent.headers = {{"Content-Type", "application/json"}};
    ASSERT_THAT(send(sent), answers(201));

    auto expected = headersOfTheProtocol(server);
    expected.insert(expected.end(), {"Content-Type: application/json", "Content-Length: 2000000"});
    EXPECT_THAT(server.requests().at(0).headers, UnorderedElementsAreArray(expected));
    EXPECT_TRUE(server.requests().at(0).body == body);
}

struct MethodRow {
    std::string method;
    std::optional<std::string> body;
    std::vector<std::string> lengthHeader;
};

class EachMethod : public Transport, public testing::WithParamInterface<MethodRow> {};

TEST_P(EachMethod, ArrivesWithItsBodyAndNoTypeOfItsOwn)
{
    const auto& [method, body, lengthHeader] = GetParam();
    FaultServer server(identity(), [](Conversation& peer, const auto&) { peer.answer("200 OK"); });
    ASSERT_THAT(send(request(method, server.url("/thing"), body)), answers(200));

    const auto arrived = server.requests().at(0);
    auto expected = headersOfTheProtocol(server);
    expected.insert(expected.end(), lengthHeader.begin(), lengthHeader.end());
    EXPECT_EQ(arrived.line, method + " /thing HTTP/1.1");
    EXPECT_EQ(arrived.body, body.value_or(""));
    EXPECT_THAT(arrived.headers, UnorderedElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutBody, EachMethod,
    testing::Values(MethodRow{"GET", {}, {}}, MethodRow{"DELETE", {}, {}}, MethodRow{"POST", {}, {"Content-Length: 0"}},
        MethodRow{"PUT", {}, {"Content-Length: 0"}}, MethodRow{"PATCH", {}, {"Content-Length: 0"}},
        MethodRow{"POST", "", {"Content-Length: 0"}}, MethodRow{"POST", "{}", {"Content-Length: 2"}},
        MethodRow{"PUT", "{}", {"Content-Length: 2"}}, MethodRow{"PATCH", "{}", {"Content-Length: 2"}},
        MethodRow{"DELETE", "{}", {"Content-Length: 2"}}));

TEST_F(Transport, LeavesThePathAsItIs)
{
    FaultServer server(identity(), [](Conversation& peer, const auto&) { peer.answer("200 OK"); });
    send(get(server.url("/a//b/../c/./d?x=a,b%20c&y=..")));
    EXPECT_EQ(server.requests().at(0).line, "GET /a//b/../c/./d?x=a,b%20c&y=.. HTTP/1.1");
}

TEST_F(Transport, KeepsNoCookies)
{
    FaultServer server(
        identity(), [](Conversation& peer, const auto&) { peer.answer("200 OK", "", "Set-Cookie: a=b\r\n"); });
    send(get(server.url()));
    send(get(server.url()));
    EXPECT_EQ(server.requests().at(1).header("cookie"), std::nullopt);
}

struct UnsendableRow {
    std::string what;
    HttpRequest request;

    friend void PrintTo(const UnsendableRow& row, std::ostream* out) { *out << row.what; }
};

class Unsendable : public Transport, public testing::WithParamInterface<UnsendableRow> {};

HttpRequest withHeader(std::string name, std::string value)
{
    auto made = get("https://service.test/");
    made.headers.emplace_back(std::move(name), std::move(value));
    return made;
}

TEST_P(Unsendable, RequestIsRefusedUnsent)
{
    EXPECT_THAT(send(GetParam().request), fails(URLError::Code::unknown));
}

INSTANTIATE_TEST_SUITE_P(EachKind, Unsendable,
    testing::Values(UnsendableRow{"plain HTTP", get("http://127.0.0.1/")},
        UnsendableRow{"another scheme", get("file:///etc/passwd")}, UnsendableRow{"no URL", get("")},
        UnsendableRow{"no host", get("https://")}, UnsendableRow{"a port past all ports", get("https://a:99999/")},
        UnsendableRow{"a user in the URL", get("https://user:password@127.0.0.1/")},
        UnsendableRow{"a space in the URL", get("https://127.0.0.1/a b")},
        UnsendableRow{"a line break in the URL", get("https://127.0.0.1/a\r\nX: y")},
        UnsendableRow{"a line break in the method", request("GET / HTTP/1.1\r\nX: y", "https://127.0.0.1/")},
        UnsendableRow{"a line break in a value", withHeader("X-API-Key", "key\r\nX: y")},
        UnsendableRow{"a NUL in a value", withHeader("X-API-Key", std::string("key\0", 4))},
        UnsendableRow{"a colon in a name", withHeader("X-API-Key: a\r\nX", "y")}),
    [](const auto& row) {
        auto name = row.param.what;
        std::ranges::replace(name, ' ', '_');
        return name;
    });

}  // namespace
}  // namespace larkspan::adapters
