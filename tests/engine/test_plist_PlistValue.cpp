// The property-list reader: every value kind, nesting and order, lookups on the wrong kind,
// and documents that are refused.
#include <gtest/gtest.h>

#include <string>

#include "engine/PlistValue.h"

using engine::PlistValue;

namespace {

// Hands over the text with its length. A false result comes with a reason in error, which the
// tests print or search.
bool parse(const std::string& text, PlistValue& root, std::string& error) {
    return PlistValue::parse(text.data(), text.size(), root, error);
}

// One document holds every kind of value, so a kind read wrongly shows up at its own key.
TEST(PlistValue, ReadsEveryKindInDocumentOrder) {
    const std::string text =
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
        "<key>name</key><string>spark &amp; smoke</string>"
        "<key>rate</key><real>12.5</real>"
        "<key>count</key><integer> 40 </integer>"
        "<key>on</key><true/><key>off</key><false/>"
        "<key>list</key><array><integer>1</integer><dict/><string/></array>"
        "<key>when</key><date>2020-01-01T00:00:00Z</date>"
        "<key>name</key><string>second</string>"
        "</dict></plist>";
    PlistValue root;
    std::string error;
    ASSERT_TRUE(parse(text, root, error)) << error;
    ASSERT_TRUE(root.isDict());
    // The repeated "name" is kept as an eighth entry and not merged, while find stops at the first
    // one.
    ASSERT_EQ(root.getEntries().size(), 8u);
    EXPECT_EQ(root.getEntries()[1].first, "rate");
    EXPECT_EQ(root.find("name")->getString(), "spark & smoke") << "the first of a repeated key";
    EXPECT_DOUBLE_EQ(root.find("rate")->getNumber(), 12.5);
    EXPECT_EQ(root.find("rate")->getType(), PlistValue::Type::REAL);
    // The spaces around 40 are ignored when the number is read.
    EXPECT_DOUBLE_EQ(root.find("count")->getNumber(), 40);
    EXPECT_EQ(root.find("count")->getType(), PlistValue::Type::INTEGER);
    EXPECT_TRUE(root.find("on")->getBool(false));
    EXPECT_FALSE(root.find("off")->getBool(true));
    const PlistValue* list = root.find("list");
    ASSERT_TRUE(list->isArray());
    ASSERT_EQ(list->getItems().size(), 3u);
    EXPECT_TRUE(list->getItems()[1].isDict());
    EXPECT_TRUE(list->getItems()[2].isString());
    // A date has no kind of its own to check here: its text comes back unchanged as a string.
    EXPECT_EQ(root.find("when")->getString(), "2020-01-01T00:00:00Z");
}

// Asking a value for something it is not must neither fail nor convert: the text "7" does not
// count as the number 7, so the caller's fallback of -1 comes back.
TEST(PlistValue, LookupsOnTheWrongKindGiveTheFallback) {
    PlistValue text = PlistValue::makeString("7");
    EXPECT_DOUBLE_EQ(text.getNumber(-1), -1);
    EXPECT_TRUE(text.getBool(true));
    EXPECT_EQ(text.find("key"), nullptr);
    // A value that is not an array gives an empty list, so callers can loop over it without
    // checking the kind first.
    EXPECT_TRUE(text.getItems().empty());
    EXPECT_EQ(PlistValue::makeNumber(PlistValue::Type::REAL, 3).getString(), "");
    PlistValue dict = PlistValue::makeDict();
    EXPECT_EQ(dict.find("absent"), nullptr);
}

TEST(PlistValue, RefusesDocumentsThatAreNotPlists) {
    // A hundred arrays inside one another, correctly closed, so depth is the only thing wrong with
    // the document.
    std::string deep;
    for (int i = 0; i < 100; ++i) deep += "<array>";
    for (int i = 0; i < 100; ++i) deep += "</array>";
    // The reason is a part of the expected message, so the rest of the wording can change without
    // breaking the case.
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty", "", "empty"},
        {"not xml", "{\"a\": 1}", ""},
        {"no plist element", "<dict><key>a</key><true/></dict>", "no <plist>"},
        {"empty plist", "<plist></plist>", "no <plist>"},
        {"key without value", "<plist><dict><key>a</key></dict></plist>", "\"a\" has no value"},
        {"two keys in a row", "<plist><dict><key>a</key><key>b</key><true/></dict></plist>",
         "\"a\" has no value"},
        {"value without key", "<plist><dict><string>x</string></dict></plist>", "where a <key> was expected"},
        {"bad real", "<plist><real>1.5x</real></plist>", "holds \"1.5x\""},
        {"empty integer", "<plist><integer></integer></plist>", "<integer>"},
        {"infinite real", "<plist><real>1e999</real></plist>", "<real>"},
        {"too deep", "<plist>" + deep + "</plist>", "nested too deeply"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a real value to show that a failed parse clears the result to NONE and does
        // not leave old content behind.
        PlistValue root = PlistValue::makeString("stale");
        std::string error;
        EXPECT_FALSE(parse(c.text, root, error));
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(root.getType(), PlistValue::Type::NONE);
    }
}

}  // namespace
