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
    EXPECT_EQ(StringExtensions::GetFirst("größe", 3), "grö");
    EXPECT_EQ(StringExtensions::GetLast("größe", 2), "ße");
    EXPECT_EQ(StringExtensions::GetLast("ab", 5), "ab");
    EXPECT_EQ(StringExtensions::RemoveLast("größe", 2), "grö");
    EXPECT_EQ(StringExtensions::RemoveLast("ab", 5), "");
    EXPECT_THAT(StringExtensions::AllIndexesOf("ääää", "ää"), ElementsAre(0, 1, 2));
    EXPECT_THAT(StringExtensions::AllIndexesOf("Ä.äxä.", "ä.", StringComparison::IgnoreCase), ElementsAre(0, 4));
}

TEST(StringExtensions, TrimAndFormat)
{
    EXPECT_EQ(StringExtensions::TrimStart("ababc", "ab"), "c");
    EXPECT_EQ(StringExtensions::TrimEnd("cabab", ""), "cabab");
    EXPECT_EQ(StringExtensions::FormatOrOriginal("{1}/{0}", 7, "a"), "a/7");
    EXPECT_EQ(StringExtensions::FormatOrOriginal("{0} and {1}", 7), "{0} and {1}");
}

TEST(ParagraphTextSplitter, KeepsEveryLineInItsOrder)
{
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
        std::string error = "stale";
        EXPECT_EQ(EmailValidator::Validate(email, error), *expected == 0) << email;
        EXPECT_EQ(error, expected);
    }
}

TEST(Cryptographer, ReadsARecordMadeByAnotherImplementation)
{
    const std::string record = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+P9"
                               "r1rlkJ4q4hdgwn+pB4f4ri5UQFEdtFaXS+bzo4ZTO6DENJizq3ua1+bNVrD5qVXT5TiY8lVjvGjzbGQmJSj7Y=";
    EXPECT_EQ(StringEncryptor::Decrypt(record, "pässword"), "The cat says meow, and the dog says woof.");
}

TEST(Cryptographer, SaltsEveryRecordAndRefusesBadOnes)
{
    const std::string record = Cryptographer::StringEncrypt("", "phrase");
    EXPECT_EQ(record.size(), 128u);
    EXPECT_NE(record, Cryptographer::StringEncrypt("", "phrase"));
    EXPECT_EQ(Cryptographer::StringDecrypt(record, "phrase"), "");

    for (const std::string& bad : {record.substr(0, 40), record.substr(0, 120), "not Base64!" + record})
        EXPECT_THROW(Cryptographer::StringDecrypt(bad, "phrase"), CipherError) << bad;
}

} // namespace text_test
