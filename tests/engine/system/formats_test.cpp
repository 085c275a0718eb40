/*
 * Pins down the formats the engine reads and writes: JSON, XML, regular expressions, hashes,
 * ciphers, Base64 and ISO dates. Many tests send a value out and back and expect it unchanged,
 * then list input that must be refused. Refusal takes two forms: TryParse, FromBase64 and Decrypt
 * give an empty result, while Parse, the Pattern constructor and AsInt throw. The tests share no
 * state.
 */
#include "engine/formats/crypto.h"
#include "engine/formats/date_time.h"
#include "engine/formats/json.h"
#include "engine/formats/pattern.h"
#include "engine/formats/xml.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace formats_test {

using namespace engine;
using testing::ElementsAre;
using testing::Field;

TEST(Json, KeepsOrderAndTheKindOfNumbers)
{
    // The big number is 2^53 + 1, which a double cannot hold, so it must be kept as an integer,
    // while 1.0 must not shrink to 1. The byte order mark put in front is skipped and not written
    // back.
    const std::string text = R"({"z":1.0,"a":[1,true,null,"é"],"big":9007199254740993})";
    Json json = Json::Parse("\xEF\xBB\xBF" + text);
    EXPECT_EQ(json.Write(), text);

    // Setting a key that exists keeps its place, and a new one goes to the end. A float is written
    // in its own shortest form, 0.1, not with the digits it gains as a double.
    json.Set("z", 0.1f).Set("new", Json::Object()).Remove("big");
    EXPECT_EQ(json.Write({.Ascii = true}), R"({"z":0.1,"a":[1,true,null,"\u00e9"],"new":{}})");
    // A missing member reads as null, and null can be indexed again, so a chain of lookups needs
    // no checks between.
    EXPECT_TRUE(json["missing"]["deeper"].IsNull());
    EXPECT_EQ(json.FindIgnoringCase("NEW"), json.Find("new"));
}

// An object of many members finds them by an index, which must follow every change.
TEST(Json, AKeyGivenTwiceKeepsItsFirstPlaceAndLastValueInObjectsSmallAndLarge)
{
    for (const int members : {4, 40}) {
        SCOPED_TRACE(members);
        std::string text = R"({"twice":1)";
        for (int member = 0; member < members; ++member)
            text += fmt::format(R"(,"m{}":{})", member, member);
        Json json = Json::Parse(text + R"(,"twice":2})");
        EXPECT_EQ(json.Members().front(), (JsonMember{"twice", 2}));
        EXPECT_EQ(json.Members().size(), members + 1u);

        EXPECT_TRUE(json.Remove("m1"));
        EXPECT_FALSE(json.Remove("m1"));
        // m1 was removed, so it returns at the end, while m2 changes where it stands. The lookups
        // after this show that members moved by the removal are still found.
        json.Set("m1", "back").Set("m2", "changed");
        EXPECT_EQ(json.Members().back(), (JsonMember{"m1", "back"}));
        EXPECT_EQ(json["m2"], Json("changed"));
        EXPECT_EQ(json["m0"], Json(0));
        EXPECT_EQ(json[fmt::format("m{}", members - 1)], Json(members - 1));
        EXPECT_EQ(Json::Parse(json.Write()), json);
    }
}

TEST(Json, RefusesBadTextAndWrongKinds)
{
    // Well-formed but nested 100,000 deep, so a parser that recursed without a limit would run out
    // of stack.
    const std::string abyss = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("{} x"), std::string("\xff\x00", 2), abyss})
        EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 10);

    // A number with a fraction of zero counts as an int. 2^40 is whole but too large for one, and
    // a string of digits is not converted.
    EXPECT_EQ(Json(3.0).AsInt(), 3);
    for (const Json& value : {Json(3.5), Json("3"), Json(1e300), Json(int64_t{1} << 40), Json()})
        EXPECT_THROW(value.AsInt(), JsonError) << value.Write();
}

TEST(Xml, ReadsBackWhatItWrote)
{
    const XmlElement record{.Name = "Save", .Children = {{"Name", "<Tom & Jo>"}, {"Blank", " "}, {"Empty"}}};
    EXPECT_EQ(XmlElement::Parse(record.Write()), record);
    EXPECT_THROW(XmlElement::Parse("<Save><Name></Save>"), XmlError);
}

TEST(Pattern, FindsAndReplacesInEveryScript)
{
    // Word characters include Cyrillic letters, a byte that is not UTF-8 does not end the search,
    // and a group that took no part gives empty text.
    const auto matches = Pattern(R"((\w+)@(x)?)").AllIn("ёж@ \xff b@x");
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_THAT(matches[0].Groups, ElementsAre("ёж", ""));
    EXPECT_EQ(matches[1].Text, "b@x");
    // After an empty match the search must move on or it would never end: it finds nothing before
    // b, then a, then nothing at the end.
    EXPECT_THAT(Pattern("a*").AllIn("ba"), ElementsAre(Field(&PatternMatch::Text, ""), Field(&PatternMatch::Text, "a"),
                                                       Field(&PatternMatch::Text, "")));
    EXPECT_EQ(Pattern(R"((\d))").Replace("1a2", "<<$1>>"), "<<1>>a<<2>>");
    EXPECT_THROW(Pattern("("), std::invalid_argument);
}

TEST(Crypto, MatchesPublishedVectors)
{
    EXPECT_EQ(ToHex(Digest(HashAlgorithm::Sha1, "abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ToHex(DeriveKey("password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
    const std::string zeros(Rijndael256::BlockSize, '\0');
    const std::string cipher = Rijndael256::Encrypt(zeros, zeros, zeros);
    EXPECT_EQ(ToHex(cipher.substr(0, 32)), "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3");
    EXPECT_EQ(Rijndael256::Decrypt(cipher, zeros, zeros), zeros);
    // Cut to its first 32 bytes, the ciphertext must be refused and not decrypted in part.
    EXPECT_FALSE(Rijndael256::Decrypt(cipher.substr(0, 32), zeros, zeros));
}

TEST(Crypto, Base64IsStrict)
{
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // In turn: padding left out, a letter after padding, too much padding, text after a finished
    // group, and a character outside the alphabet.
    for (const char* text : {"Zg", "Zg=a", "Z===", "Zg==Zg==", "Zm9*"})
        EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(DateTime, ReadsAndWritesIso)
{
    for (const char* text : {"0001-01-01T00:00:00", "2020-02-29T23:59:59.1234567", "2020-05-01T10:00:00.5Z"})
        EXPECT_EQ(DateTime::TryParse(text).value().ToIso(), text);
    // 2021 has no 29 February, hour 24 is refused, and an offset needs more than a single digit.
    for (const char* text : {"", "2021-02-29", "2020-05-01T24:00:00", "5/1/2020", "2020-05-01T10:00+3"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;

    // Ten o'clock at +03:00 is 07:00 UTC, and the milliseconds count from that moment. The day is
    // a Friday, numbered 5.
    const DateTime local = DateTime::TryParse("2020-05-01T10:00:00+03:00").value();
    EXPECT_EQ(local.UnixMilliseconds(), 1'588'316'400'000);
    EXPECT_EQ(DateTime::TryParse(local.ToIso()), local);
    EXPECT_EQ(local.ToUtc().Format("yyyy-MM-dd_HHmmsszzz"), "2020-05-01_070000+00:00");
    EXPECT_EQ(local.ToUtc().DayOfWeek(), 5);
}

} // namespace formats_test
