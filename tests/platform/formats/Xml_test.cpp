/*
 * Exercises the XML reader. Parse turns a text into a Document that either is Ok and has a root or
 * carries an error message, and elements found from it are asked for children, attributes and
 * text. A lookup that finds nothing gives an empty element, an empty string or the caller's
 * fallback, so calls can be chained without checks between them. Refused input covers malformed
 * text, document type declarations and texts over the size limit.
 */
#include "platform/formats/Xml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::xml::Document;
using engine::xml::Element;

std::vector<std::string> Texts(const std::vector<Element>& els) {
  std::vector<std::string> out;
  for (const Element& e : els) out.push_back(e.InnerText());
  return out;
}

// The ids rise in document order although 2 and 3 sit deeper than 4. The four entries also differ
// in their counts: padded with blanks, empty, not a number, and missing.
const char* const kHints = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- hints -->
<Root>
  <HintData id="1"><Text>first</Text><Count> 12 </Count></HintData>
  <Group>
    <HintData id="2"><Text><![CDATA[<b>second</b> & more]]></Text><Count></Count></HintData>
    <Inner><HintData id="3"><Text>a &amp; b</Text><Count>x</Count></HintData></Inner>
  </Group>
  <HintData id="4" kind="last"><Text>fo<![CDATA[ur]]>th</Text></HintData>
</Root>)";

TEST(Xml, ElementsByTagNameInDocumentOrderAtAnyDepth) {
  Document d = Document::Parse(kHints);
  ASSERT_TRUE(d.Ok()) << d.Error();
  const auto hints = d.ElementsByTagName("HintData");
  ASSERT_EQ(hints.size(), 4u);
  std::vector<std::string> ids;
  for (const auto& h : hints) ids.push_back(h.Attribute("id", "?"));
  EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3", "4"}));
  // Searching from an element covers only what lies below it, so the texts of hints 1 and 4 are
  // left out.
  EXPECT_EQ(Texts(d.Root().Child("Group").ElementsByTagName("Text")),
            (std::vector<std::string>{"<b>second</b> & more", "a & b"}));
  EXPECT_TRUE(d.ElementsByTagName("hintdata").empty());  // names are case-sensitive
  EXPECT_EQ(d.ElementsByTagName("Root").size(), 1u);
}

TEST(Xml, InnerTextJoinsTextAndCdata) {
  Document d = Document::Parse(kHints);
  ASSERT_TRUE(d.Ok());
  const auto hints = d.ElementsByTagName("HintData");
  EXPECT_EQ(hints[0].ChildText("Text"), "first");
  EXPECT_EQ(hints[1].ChildText("Text"), "<b>second</b> & more");
  EXPECT_EQ(hints[3].ChildText("Text"), "fourth");
  // The text of all descendants is joined in order with nothing between and blanks kept: "first"
  // and " 12 ".
  EXPECT_EQ(hints[0].InnerText(), "first 12 ");
  EXPECT_EQ(hints[0].ChildText("Missing"), "");
}

TEST(Xml, ChildIntLeavesTheMissingRuleToTheCaller) {
  Document d = Document::Parse(kHints);
  ASSERT_TRUE(d.Ok());
  const auto hints = d.ElementsByTagName("HintData");
  // The blanks that InnerText keeps do not stop the number from being read.
  EXPECT_EQ(hints[0].ChildInt("Count"), 12);
  EXPECT_EQ(hints[1].ChildInt("Count"), 0);       // empty
  EXPECT_EQ(hints[2].ChildInt("Count", -1), -1);  // not a number
  EXPECT_EQ(hints[3].ChildInt("Count", -1), -1);  // missing
}

TEST(Xml, ChildrenRegardlessOfNameAndAttributes) {
  Document d = Document::Parse(
      R"(<List a="1" b="x &lt; y"><One/>text<!--c--><Two k="v"/><?pi x?><One>2</One></List>)");
  ASSERT_TRUE(d.Ok()) << d.Error();
  const Element root = d.Root();
  EXPECT_EQ(root.Name(), "List");
  std::vector<std::string> names;
  // The loose text, the comment and the processing instruction between the tags are not elements,
  // so they must not appear here.
  for (const auto& c : root.Children()) names.emplace_back(c.Name());
  EXPECT_EQ(names, (std::vector<std::string>{"One", "Two", "One"}));
  EXPECT_EQ(root.Children("One").size(), 2u);
  // Of the two children with this name the first is taken, and it is empty; the second holds "2".
  EXPECT_EQ(root.Child("One").InnerText(), "");
  EXPECT_EQ(root.Child("Two").Attribute("k"), "v");
  EXPECT_EQ(root.Attribute("missing"), std::nullopt);
  EXPECT_EQ(root.Attributes(),
            (std::vector<std::pair<std::string, std::string>>{{"a", "1"}, {"b", "x < y"}}));
}

TEST(Xml, EmptyElementsAnswerNothing) {
  const Element none;
  EXPECT_FALSE(none);
  EXPECT_EQ(none.Name(), "");
  EXPECT_FALSE(none.Child("x"));
  EXPECT_TRUE(none.Children().empty());
  EXPECT_EQ(none.InnerText(), "");
  EXPECT_EQ(none.ChildInt("x", 5), 5);
  Document d = Document::Parse("<a/>");
  ASSERT_TRUE(d.Ok());
  // The missing "b" gives an empty element, which in turn answers the next Child call with another
  // empty one.
  EXPECT_FALSE(d.Root().Child("b").Child("c"));
}

TEST(Xml, DocumentTypeDeclarationsAreRefused) {
  // The declaration is hidden behind whatever may come before it: an XML declaration, a byte-order
  // mark, comments and a processing instruction. The last text nests entities, with b standing for
  // three copies of a, the pattern that grows with each level when expanded.
  const char* cases[] = {
      "<!DOCTYPE r><r/>",
      "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>",
      "\xEF\xBB\xBF<!-- c --> <!DOCTYPE r SYSTEM \"file:///etc/passwd\"><r/>",
      "<?xml version=\"1.0\"?><!--a--><?p?><!DOCTYPE r [<!ENTITY a \"aaaa\"><!ENTITY b "
      "\"&a;&a;&a;\">]><r>&b;</r>",
  };
  for (const char* text : cases) {
    Document d = Document::Parse(text);
    EXPECT_FALSE(d.Ok()) << text;
    EXPECT_NE(d.Error().find("document type"), std::string::npos) << d.Error();
    EXPECT_FALSE(d.Root());
  }
  // Also in another encoding, where the text cannot be scanned as bytes.
  std::string utf16 = "\xFF\xFE";
  // Each ASCII character becomes two bytes, low byte first as the mark FF FE announces, so
  // "<!DOCTYPE" never occurs as a run of adjacent bytes.
  for (char c : std::string("<!DOCTYPE r><r/>")) {
    utf16 += c;
    utf16 += '\0';
  }
  EXPECT_FALSE(Document::Parse(utf16).Ok());
  // The same encoding without a declaration must parse, which shows that the text above was not
  // refused merely for being UTF-16.
  std::string plain16 = "\xFF\xFE";
  for (char c : std::string("<r>x</r>")) {
    plain16 += c;
    plain16 += '\0';
  }
  Document d = Document::Parse(plain16);
  ASSERT_TRUE(d.Ok()) << d.Error();
  EXPECT_EQ(d.Root().InnerText(), "x");
}

TEST(Xml, MalformedTextGivesAnErrorWithItsPosition) {
  const char* cases[] = {
      "", "   ", "<a>", "<a></b>", "<a b=c/>", "text", "<a><![CDATA[x</a>", "<a>&bogus;</a>x<"};
  for (const char* text : cases) {
    Document d;
    EXPECT_NO_THROW(d = Document::Parse(text)) << text;
    EXPECT_FALSE(d.Ok()) << text;
    EXPECT_FALSE(d.Error().empty()) << text;
    // A failed document can still be searched and finds nothing.
    EXPECT_TRUE(d.ElementsByTagName("a").empty());
  }
  // The closing tag on the third line does not match the open "b", and the error names the line
  // where that shows.
  Document d = Document::Parse("<a>\n<b>\n</a>");
  EXPECT_NE(d.Error().find("line 3"), std::string::npos) << d.Error();
}

TEST(Xml, SizeCapIsAParameter) {
  // The tags add 7 bytes to a content that already fills the limit.
  const std::string big = "<a>" + std::string(engine::xml::kNetworkLimit, 'x') + "</a>";
  EXPECT_FALSE(Document::Parse(big).Ok());
  EXPECT_TRUE(Document::Parse(big, engine::xml::kNoLimit).Ok());
  // The text is 3 + 5 + 4 = 12 bytes long, so a limit of 12 is inclusive and 11 is one too few.
  EXPECT_FALSE(Document::Parse("<a>12345</a>", 11).Ok());
  EXPECT_TRUE(Document::Parse("<a>12345</a>", 12).Ok());
}

TEST(Xml, DeepNestingIsWalkedWithoutRecursion) {
  std::string text;
  // One stack frame per level would be likely to exhaust the stack at this depth. The only text
  // sits at the very bottom, so InnerText has to go all the way down to find it.
  const int depth = 200000;
  for (int i = 0; i < depth; ++i) text += "<n>";
  text += "deep";
  for (int i = 0; i < depth; ++i) text += "</n>";
  Document d = Document::Parse(text, engine::xml::kNoLimit);
  ASSERT_TRUE(d.Ok()) << d.Error();
  EXPECT_EQ(d.ElementsByTagName("n").size(), static_cast<std::size_t>(depth));
  EXPECT_EQ(d.Root().InnerText(), "deep");
}

}  // namespace
