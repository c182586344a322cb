// The XML reader of the start-up files: XPath queries, their failures, and what a document
// cannot make it do.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/launch/XmlHelper.h"
#include "support/EngineFixture.h"

namespace {

using client::XmlHelper;

// The class adds nothing of its own. ConsoleCount, ClearConsole, mPersistent and mTemp, which the
// tests below use, are inherited from EngineTest.
class XmlHelperTest : public testsupport::EngineTest {};

// Content has four child nodes: three elements and a comment. Only ServerNode and Other carry an
// id, and Empty has neither attributes nor children, so one text serves the hits and the misses
// alike.
const char* kList = R"(<?xml version="1.0" encoding="utf-8"?>
<ServerList>
  <Content>
    <ServerNode id="1" server_name="A"/>
    <!-- a comment -->
    <Other id="2"/>
    <Empty/>
  </Content>
</ServerList>)";

TEST_F(XmlHelperTest, QueriesInDocumentOrder) {
    XmlHelper xml;
    ASSERT_TRUE(xml.LoadString(kList));
    // The star matches three elements here, and a single-node query must hand back the first of
    // them in document order.
    EXPECT_STREQ(xml.GetXmlNode("/ServerList/Content/*").name(), "ServerNode");
    EXPECT_FALSE(xml.GetXmlNode("/ServerList/Missing"));
    auto list = xml.GetXmlNodeList("//*[@id]");
    // ServerNode and Other match wherever they stand in the tree. Empty has no id and the comment
    // is not an element, so neither is counted.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_STREQ(list[1].name(), "Other");
    EXPECT_TRUE(xml.GetXmlNodeList("/Nothing").empty());
    // Unlike the XPath list above, this call returns the direct children of one node, and an
    // optional: a path that matches nothing gives no value instead of an empty list.
    auto children = xml.GetXmlNodeListSequential("/ServerList/Content");
    ASSERT_TRUE(children.has_value());
    ASSERT_EQ(children->size(), 4u) << "the comment is a child too";
    EXPECT_EQ((*children)[1].type(), pugi::node_comment);
    EXPECT_FALSE(xml.GetXmlNodeListSequential("/ServerList/None").has_value());
    EXPECT_STREQ(xml.GetXmlAttribute("/ServerList/Content/ServerNode", "server_name").value(), "A");
    EXPECT_FALSE(xml.GetXmlAttribute("/ServerList/Content/ServerNode", "server_ip"));
    EXPECT_FALSE(xml.GetXmlAttribute("/ServerList/Content/Empty", "id"));
    auto attributes = xml.GetNodeAttributes("/ServerList/Content/ServerNode");
    ASSERT_TRUE(attributes.has_value());
    ASSERT_EQ(attributes->size(), 2u);
    EXPECT_STREQ((*attributes)[0].name(), "id");
    // An element that exists but has no attributes gives the same answer as no element at all: no
    // value, not an empty list.
    EXPECT_FALSE(xml.GetNodeAttributes("/ServerList/Content/Empty").has_value()) << "no attributes";
    // Finding nothing is an ordinary answer. None of the misses above may have written an error.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

// One XmlHelper passes through every state in turn: nothing loaded, a good document, failed loads,
// then a file. The order of the blocks matters, because each relies on the state the one before it
// left.
TEST_F(XmlHelperTest, FailuresAreLoggedWithTheirTexts) {
    XmlHelper xml;
    struct Case {
        std::function<bool()> call;  // true when the answer is "none"
        std::string text;
    };
    // The lambdas hold xml by reference, so each sees the document loaded when it is called, not
    // when the list is built. The sequential query reports under the name GetXmlNode, hence the
    // same text in the first and last entries.
    const std::vector<Case> noDocument = {
        {[&] { return !xml.GetXmlNode("/a"); }, "@ XmlHelper:GetXmlNode faild, xml file not load!"},
        {[&] { return xml.GetXmlNodeList("/a").empty(); }, "@ XmlHelper:GetXmlNodeList faild, xml file not load!"},
        {[&] { return !xml.GetXmlAttribute("/a", "b"); }, "@ XmlHelper:GetXmlAttribute faild, xml file not load!"},
        {[&] { return !xml.GetNodeAttributes("/a"); }, "@ XmlHelper:GetNodeAttributes faild, xml file not load!"},
        {[&] { return !xml.GetXmlNodeListSequential("/a"); }, "@ XmlHelper:GetXmlNode faild, xml file not load!"},
    };
    // These need a loaded document, otherwise the "not load" error would come first. The last
    // entry is a malformed XPath, for which only the fixed start of the message is compared.
    const std::vector<Case> emptyExpression = {
        {[&] { return !xml.GetXmlNode(""); }, "@ XmlHelper:GetXmlNode faild, xPath is null!"},
        {[&] { return xml.GetXmlNodeList("").empty(); }, "@ XmlHelper:GetXmlNodeList faild, xPath is null!"},
        {[&] { return !xml.GetXmlAttribute("", "b"); }, "@ XmlHelper:GetXmlAttribute faild, xPath is null!"},
        {[&] { return !xml.GetXmlAttribute("/a", ""); }, "@ XmlHelper:GetXmlAttribute faild, attributeName is null!"},
        {[&] { return !xml.GetNodeAttributes(""); }, "@ XmlHelper:GetNodeAttributes faild, xPath is null!"},
        {[&] { return !xml.GetXmlNode("/a["); }, "@ XmlHelper:GetXmlNode faild, hit exception: "},
    };
    // The groups are walked by address so that the load can be slipped in exactly between them.
    for (const auto* cases : {&noDocument, &emptyExpression}) {
        if (cases == &emptyExpression) {
            ASSERT_TRUE(xml.LoadString("<a b='1'/>"));
        }
        for (const Case& c : *cases) {
            // Clearing before each call makes the count of one belong to that call alone.
            ClearConsole();
            EXPECT_TRUE(c.call()) << c.text;
            EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.text), 1) << c.text;
        }
    }
    ClearConsole();
    EXPECT_FALSE(xml.LoadString(""));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ XmlHelper:LoadString failed, xmlStr is null!"), 1);
    // The query logs an error as well, but with another text, so it does not disturb the counts
    // below.
    EXPECT_FALSE(xml.GetXmlNode("/a")) << "a failed load drops the previous document";
    // Wrongly nested tags, plain text, and a document without a root element all have to be
    // refused.
    for (const char* broken : {"<a><b></a>", "not xml", "<!-- only a comment -->"}) {
        EXPECT_FALSE(xml.LoadString(broken)) << broken;
    }
    // The console has not been cleared since before the empty load, so the three failures of the
    // loop add up.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ XmlHelper:LoadString failed, hit exception: "), 3);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, " at offset "), 3) << "the full description";

    EXPECT_FALSE(xml.LoadFile(""));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ XmlHelper:LoadFile failed, xmlFilePath is null!"), 1);
    EXPECT_FALSE(xml.LoadFile(mPersistent + "/none.xml"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ XmlHelper:LoadFile failed, [" + mPersistent + "/none.xml] is not exist!"), 1);
    testsupport::WriteFile(mPersistent + "/ok.xml", "<a b='2'/>");
    ASSERT_TRUE(xml.LoadFile(mPersistent + "/ok.xml"));
    // The value 2 can only come from the file, as the string loaded earlier had 1. The same object
    // is usable again after its failed loads.
    EXPECT_STREQ(xml.GetXmlAttribute("/a", "b").value(), "2");
}

TEST_F(XmlHelperTest, NoDocumentTypeIsProcessedAndNoEntityLoaded) {
    // The file really exists, so its content could appear in the results if the entity were
    // followed.
    testsupport::WriteFile(mTemp + "/secret.txt", "SECRET");
    // An external entity (by path and by address), a parameter entity and an internal one.
    std::string doc = "<?xml version=\"1.0\"?>\n"
                      "<!DOCTYPE INITIAL [\n"
                      "  <!ENTITY file SYSTEM \"file://" + mTemp + "/secret.txt\">\n"
                      "  <!ENTITY % remote SYSTEM \"http://127.0.0.1:1/evil.dtd\"> %remote;\n"
                      "  <!ENTITY word \"expanded\">\n"
                      "]>\n"
                      "<INITIAL><A val=\"&file;\"/><B val=\"&word;\">&file;</B><C val=\"&lt;&#65;\"/></INITIAL>";
    XmlHelper xml;
    // A document type declaration does not make the load fail; its entities are simply left
    // unresolved.
    ASSERT_TRUE(xml.LoadString(doc));
    std::string a = xml.GetXmlAttribute("/INITIAL/A", "val").value();
    std::string b = xml.GetXmlAttribute("/INITIAL/B", "val").value();
    EXPECT_EQ(a.find("SECRET"), std::string::npos);
    // The same reference is checked as element text, which is parsed apart from attribute values.
    EXPECT_EQ(std::string(xml.GetXmlNode("/INITIAL/B").child_value()).find("SECRET"), std::string::npos);
    EXPECT_EQ(a, "&file;") << "left as written";
    EXPECT_EQ(b, "&word;") << "declarations are not read";
    // The reference &#65; is the character with code 65, A, so &lt;&#65; reads as <A without any
    // declaration.
    EXPECT_STREQ(xml.GetXmlAttribute("/INITIAL/C", "val").value(), "<A") << "built-in and character references";
    // Nothing of the declaration is in the tree.
    for (pugi::xml_node n : xml.GetXmlNode("/").children()) EXPECT_NE(n.type(), pugi::node_doctype);
}

}  // namespace
