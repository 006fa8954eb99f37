#include "model/records/URL.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace larkspan::model {

namespace {

using testing::AllOf;
using testing::Optional;
using testing::Property;

struct ValidRow {
    std::string text;
    std::string host;
};

void PrintTo(const ValidRow& row, std::ostream* out)
{
    *out << row.text;
}

class ValidURL : public testing::TestWithParam<ValidRow> {};

TEST_P(ValidURL, KeepsItsTextAndKnowsItsHost)
{
    EXPECT_THAT(URL::parse(GetParam().text),
        Optional(AllOf(Property(&URL::text, GetParam().text), Property(&URL::host, GetParam().host))));
}

INSTANTIATE_TEST_SUITE_P(WithAHost, ValidURL,
    testing::Values(ValidRow{"https://status.example.com", "status.example.com"},
        ValidRow{"https://status.example.com/", "status.example.com"},
        ValidRow{"https://status.example.com?all=1", "status.example.com"},
        ValidRow{"https://status.example.com#top", "status.example.com"},
        ValidRow{"HTTP://user:word@Example.com:8443/a/b;c?d=e&f=%20g/?#h/?", "Example.com"},
        ValidRow{"https://[2001:db8::1]:443/x", "2001:db8::1"}, ValidRow{"https://[::1]", "::1"},
        ValidRow{"//example.com/x", "example.com"}, ValidRow{"https://example.com:/", "example.com"},
        ValidRow{"https://example.com:65535/", "example.com"}, ValidRow{"https://a@example.com", "example.com"},
        ValidRow{"https://bücher.example/straße", "bücher.example"}));

INSTANTIATE_TEST_SUITE_P(WithoutAHost, ValidURL,
    testing::Values(ValidRow{"status.example.com", ""}, ValidRow{"/status", ""}, ValidRow{"status/a:b", ""},
        ValidRow{"?q", ""}, ValidRow{"#f", ""}, ValidRow{"mailto:someone@example.com", ""}, ValidRow{"a+b-c.1:x", ""},
        ValidRow{"file:///etc/hosts", ""}, ValidRow{"https://", ""}, ValidRow{"https://@/", ""}));

class InvalidURL : public testing::TestWithParam<std::string> {};

TEST_P(InvalidURL, IsAbsent)
{
    EXPECT_FALSE(URL::parse(GetParam()));
}

// The first and the last character of each class, and their neighbours.
INSTANTIATE_TEST_SUITE_P(AtTheBoundsOfACharacterClass, ValidURL,
    testing::Values(ValidRow{"a:x", ""}, ValidRow{"z:x", ""}, ValidRow{"A:x", ""}, ValidRow{"Z:x", ""},
        ValidRow{"a0:x", ""}, ValidRow{"a9:x", ""}, ValidRow{"https://azAZ09.example", "azAZ09.example"},
        ValidRow{"https://e/%09%af%AF", "e"}, ValidRow{"https://[09af:AF::1]", "09af:AF::1"},
        ValidRow{"https://e:0", "e"}, ValidRow{"https://e:9", "e"}));

INSTANTIATE_TEST_SUITE_P(BesideTheBoundsOfACharacterClass, InvalidURL,
    testing::Values("`:x", "{:x", "@:x", "[:x", "a`:x", "a{:x", "a@:x", "a[:x", "https://e/%/0", "https://e/%:0",
        "https://e/%`0", "https://e/%g0", "https://e/%@0", "https://e/%G0", "https://e/%0/",
        "https://e/%0:", "https://e/%0`", "https://e/%0g", "https://e/%0@", "https://e/%0G", "https://[`::1]",
        "https://[g::1]", "https://[@::1]", "https://[G::1]", "https://e:8:0"));

INSTANTIATE_TEST_SUITE_P(InItsCharacters, InvalidURL,
    testing::Values("", " ", "not a url", "https://exa mple.com", "https://example.com/a b", "https://example.com/\n",
        "https://example.com/<b>", "https://example.com/\"", "https://example.com/{id}", "https://example.com/a|b",
        "https://example.com/a\\b", "https://example.com/^", "https://example.com/`", "https://example.com/[1]",
        "https://example.com/?a[]=1", "https://example.com/#a#b", std::string("https://example.com/\0", 21),
        "https://example.com/\x7F", "https://example.com/\xFF", "https://example.com/\xC0\x80"));

INSTANTIATE_TEST_SUITE_P(InItsEscapes, InvalidURL,
    testing::Values("%", "https://example.com/%", "https://example.com/%2", "https://example.com/%2g",
        "https://example.com/%g2", "https://exam%ple.com/"));

INSTANTIATE_TEST_SUITE_P(InItsParts, InvalidURL,
    testing::Values("://example.com", ":", "1https://example.com", "ht!tp://example.com", "ht_tp:x", "ht~tp:x",
        "https://a@b@c/", "https://a:b:c/", "https://example.com:port/", "https://example.com:65536/",
        "https://example.com:99999999999999999999/", "https://[::1/", "https://[]/", "https://[::g]/",
        "https://[::1]x/", "https://[::1]:x/", "https://::1/", "https://u]@example.com/", "https://exam]ple.com/"));

TEST(URL, EqualsOneOfTheSameText)
{
    EXPECT_EQ(URL::parse("https://a.example/x"), URL::parse("https://a.example/x"));
    EXPECT_NE(URL::parse("https://a.example/x"), URL::parse("https://a.example/y"));
}

TEST(URL, KeepsItsHostWhenItIsCopiedAndMoved)
{
    auto url = URL::parse("https://a.example/x");
    const auto copy = url;
    const auto moved = std::move(url);
    for (const auto& each : {copy, moved}) EXPECT_THAT(each, Optional(Property(&URL::host, "a.example")));
}

}  // namespace

}  // namespace larkspan::model
