/*
 * Feeds fixed inputs to the text helpers, the paragraph splitter, the e-mail check and the
 * ciphers, and compares exact results. The tests share no state and can run in any order. The
 * cipher tests go from a stored record, through single blocks with a known key, to whole records
 * made from a phrase, where random salt leaves only sizes, round trips and refusals to compare.
 */
#include "engine/formats/crypto.h"
#include "foundation/text/cryptographer.h"
#include "foundation/text/email_validator.h"
#include "foundation/text/paragraph_text_splitter.h"
#include "foundation/text/string_extensions.h"

#include <gmock/gmock.h>
#include <numeric>

namespace text_test {

using namespace foundation;
using testing::ElementsAre;

TEST(StringExtensions, CountCharactersNotBytes)
{
    // In UTF-8 ö and ß take two bytes each, so a cut after three bytes would leave half of ö.
    EXPECT_EQ(StringExtensions::GetFirst("größe", 3), "grö");
    EXPECT_EQ(StringExtensions::GetLast("größe", 2), "ße");
    EXPECT_EQ(StringExtensions::GetLast("ab", 5), "ab");
    EXPECT_EQ(StringExtensions::RemoveLast("größe", 2), "grö");
    EXPECT_EQ(StringExtensions::RemoveLast("ab", 5), "");
    // Matches may overlap, and positions count characters: byte offsets would be 0, 2, 4.
    EXPECT_THAT(StringExtensions::AllIndexesOf("ääää", "ää"), ElementsAre(0, 1, 2));
    // The dot is literal: as a wildcard it would also match "äx" at 2.
    EXPECT_THAT(StringExtensions::AllIndexesOf("Ä.äxä.", "ä.", StringComparison::IgnoreCase), ElementsAre(0, 4));
}

TEST(StringExtensions, TrimAndFormat)
{
    EXPECT_EQ(StringExtensions::TrimStart("ababc", "ab"), "c");
    // Every text ends with an empty one, so trimming by "" must stop at once and change nothing.
    EXPECT_EQ(StringExtensions::TrimEnd("cabab", ""), "cabab");
    EXPECT_EQ(StringExtensions::FormatOrOriginal("{1}/{0}", 7, "a"), "a/7");
    EXPECT_EQ(StringExtensions::FormatOrOriginal("{0} and {1}", 7), "{0} and {1}");
}

TEST(ParagraphTextSplitter, KeepsEveryLineInItsOrder)
{
    // Each case lists the expected pieces, and their concatenation is the input, so no character
    // may be lost. A line break opens the piece after it. The 10 is no hard limit:
    // "aaaaaa\nbbbbbb" has 13 characters and stays whole.
    const std::vector<std::vector<std::string>> cases = {
        {"short"},
        {"aaaaaa\nbbbbbb", "\ncc"},
        {"aa", "\nbbbbbbbbbbbb", "\ncc"},
        {"aa\nbb", "\ncccccccccccc"},
        {"\n\n", "\nbbbbbbbbbbbb", "\n"},
    };
    for (const std::vector<std::string>& parts : cases)
        EXPECT_EQ(ParagraphTextSplitter(10).SplitText(std::accumulate(parts.begin(), parts.end(), std::string())),
                  parts);
}

TEST(EmailValidator, SaysWhatIsWrong)
{
    const std::pair<std::string, const char*> cases[] = {
        {"o'neil+kids@mail.example.org", ""},
        {"", "E-mail can`t be empty!"},
        {"mum@home", "E-mail must be an e-mail!"},
        {"to mum@home.org", "E-mail must be an e-mail!"},
        {"a@b.org,c@d.org", "E-mail must be an e-mail!"},
        {"\xff@b.org", "E-mail must be an e-mail!"},
    };
    for (const auto& [email, expected] : cases) {
        // Starting from "stale" shows that a valid address clears the old message.
        std::string error = "stale";
        EXPECT_EQ(EmailValidator::Validate(email, error), *expected == 0) << email;
        EXPECT_EQ(error, expected);
    }
}

TEST(Cryptographer, ReadsARecordMadeByAnotherImplementation)
{
    // A round trip would still pass if both directions changed alike; a stored record would not.
    const std::string record = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+P9"
                               "r1rlkJ4q4hdgwn+pB4f4ri5UQFEdtFaXS+bzo4ZTO6DENJizq3ua1+bNVrD5qVXT5TiY8lVjvGjzbGQmJSj7Y=";
    EXPECT_EQ(StringEncryptor::Decrypt(record, "pässword"), "The cat says meow, and the dog says woof.");
}

// The expected blocks come from a second implementation of the cipher, written apart from the engine's from the
// cipher's own description. A key and a block that are not all zeros show the order of their bytes too.
TEST(Cryptographer, ChainsRijndaelBlocksOfThirtyTwoBytes)
{
    std::string counting(64, '\0');
    for (size_t i = 0; i < counting.size(); ++i)
        counting[i] = static_cast<char>(i);
    const std::string key = counting.substr(0, 32);
    const std::string initialVector = counting.substr(32);

    EXPECT_EQ(engine::ToHex(engine::Rijndael256::Encrypt(key, key, std::string(32, '\0')).substr(0, 32)),
              "623d2bd4ca3796dc3d02ecf2f37fb637fd3da58509cebb67ab9265b04db51e7d");
    // The text has 41 bytes, so 9 spill into a second block and the padded result is 64 bytes, or
    // 128 hex digits.
    const std::string cipher =
        engine::Rijndael256::Encrypt("The cat says meow, and the dog says woof.", key, initialVector);
    EXPECT_EQ(engine::ToHex(cipher), "ee36ddef6e6fcb575beb92225b058c97418ce506229618d74231857c49b2b8a1"
                                     "bdb825edc532a845e32bbff0ab495ce833e877cd567ad0db6f8780900ce96d9f");
    EXPECT_EQ(Cryptographer::Encrypt(key, "phrase").size(), 128u);
}

TEST(Cryptographer, SaltsEveryRecordAndRefusesBadOnes)
{
    const std::string record = Cryptographer::StringEncrypt("", "phrase");
    EXPECT_EQ(record.size(), 128u);
    EXPECT_NE(record, Cryptographer::StringEncrypt("", "phrase"));
    EXPECT_EQ(Cryptographer::StringDecrypt(record, "phrase"), "");

    // The cuts leave 30 and 90 bytes after Base64, neither a whole number of 32-byte blocks.
    for (const std::string& bad : {record.substr(0, 40), record.substr(0, 120), "not Base64!" + record})
        EXPECT_THROW(Cryptographer::StringDecrypt(bad, "phrase"), CipherError) << bad;
}

} // namespace text_test
