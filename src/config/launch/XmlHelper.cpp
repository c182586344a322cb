/*
 * Loads one XML document from text or from a file and answers XPath queries on it. Both loads drop
 * the old document first and install the new one only after a complete parse, so after a failed
 * load there is nothing to query. The public queries pass through CanQuery, which checks the
 * document and the expression, before First or select_nodes touches the document. The nodes and
 * attributes handed out are light handles into mXmlDoc, so a new load ends them even when it
 * fails.
 */
#include "config/launch/XmlHelper.h"

#include <filesystem>
#include <system_error>

#include "config/launch/FileUtility.h"
#include "core/Hotfix.h"
#include "core/Log.h"

namespace client {

namespace {

// No parse_doctype: a document type declaration is skipped whole, its declarations unread; with
// parse_escapes only the built-in entities and character references are replaced. Comments are
// kept as child nodes.
constexpr unsigned kParseOptions = (pugi::parse_default | pugi::parse_comments) & ~pugi::parse_doctype;

// Joins the parser's message and the position where it stopped, so that both loads log parse
// errors in the same form.
std::string Describe(const pugi::xml_parse_result& result) {
    return std::string(result.description()) + " at offset " + std::to_string(result.offset);
}

}  // namespace

XmlHelper::XmlHelper() { HOTFIX_CTOR(XmlHelper, 0); }

bool XmlHelper::LoadString(const std::string& xmlStr) {
    HOTFIX_FN(XmlHelper, LoadString, 0, xmlStr);
    // Dropped before the checks, so even an empty string leaves the helper without a document, and
    // later queries fail instead of answering from the old one.
    mXmlDoc.reset();
    if (xmlStr.empty()) {
        Log::LogError("@ XmlHelper:LoadString failed, xmlStr is null!");
        return false;
    }
    auto doc = std::make_unique<pugi::xml_document>();
    // load_buffer parses a copy of its own, so the nodes do not depend on xmlStr staying alive.
    pugi::xml_parse_result result = doc->load_buffer(xmlStr.data(), xmlStr.size(), kParseOptions, pugi::encoding_utf8);
    if (!result) {
        Log::LogError("@ XmlHelper:LoadString failed, hit exception: " + Describe(result));
        return false;
    }
    mXmlDoc = std::move(doc);
    return true;
}

bool XmlHelper::LoadFile(const std::string& xmlFilePath) {
    HOTFIX_FN(XmlHelper, LoadFile, 0, xmlFilePath);
    mXmlDoc.reset();
    if (xmlFilePath.empty()) {
        Log::LogError("@ XmlHelper:LoadFile failed, xmlFilePath is null!");
        return false;
    }
    std::string error;
    std::optional<std::string> bytes = FileUtility::ReadWholeFile(xmlFilePath, error);
    if (!bytes) {
        std::error_code ec;
        // Reached only after the read has failed, to choose the message; the error_code form
        // reports trouble through ec instead of throwing.
        if (!std::filesystem::exists(xmlFilePath, ec))
            Log::LogError("@ XmlHelper:LoadFile failed, [" + xmlFilePath + "] is not exist!");
        else
            Log::LogError("@ XmlHelper:LoadFile failed, hit exception: " + error);
        return false;
    }
    auto doc = std::make_unique<pugi::xml_document>();
    pugi::xml_parse_result result = doc->load_buffer(bytes->data(), bytes->size(), kParseOptions, pugi::encoding_utf8);
    if (!result) {
        Log::LogError("@ XmlHelper:LoadFile failed, hit exception: " + Describe(result));
        return false;
    }
    mXmlDoc = std::move(doc);
    return true;
}

bool XmlHelper::CanQuery(const std::string& xPath, const char* operation) {
    HOTFIX_FN(XmlHelper, CanQuery, 0, xPath, operation);
    // The document is checked first, so a query with neither document nor expression logs the
    // missing document.
    if (!mXmlDoc) {
        Log::LogError(std::string("@ XmlHelper:") + operation + " faild, xml file not load!");
        return false;
    }
    if (xPath.empty()) {
        Log::LogError(std::string("@ XmlHelper:") + operation + " faild, xPath is null!");
        return false;
    }
    return true;
}

// Needs a successful CanQuery first, since it dereferences mXmlDoc unchecked. An expression that
// selects an attribute, such as "/a/@id", also gives an empty node, because node() is set only for
// node matches.
pugi::xml_node XmlHelper::First(const std::string& xPath, const char* operation) {
    HOTFIX_FN(XmlHelper, First, 0, xPath, operation);
    try {
        return mXmlDoc->select_node(xPath.c_str()).node();
    } catch (const pugi::xpath_exception& e) {
        Log::LogError(std::string("@ XmlHelper:") + operation + " faild, hit exception: " + e.what());
        return {};
    }
}

pugi::xml_node XmlHelper::GetXmlNode(const std::string& xPath) {
    HOTFIX_FN(XmlHelper, GetXmlNode, 0, xPath);
    if (!CanQuery(xPath, "GetXmlNode")) return {};
    return First(xPath, "GetXmlNode");
}

std::vector<pugi::xml_node> XmlHelper::GetXmlNodeList(const std::string& xPath) {
    HOTFIX_FN(XmlHelper, GetXmlNodeList, 0, xPath);
    std::vector<pugi::xml_node> out;
    if (!CanQuery(xPath, "GetXmlNodeList")) return out;
    try {
        pugi::xpath_node_set found = mXmlDoc->select_nodes(xPath.c_str());
        // select_nodes does not promise an order, so the sort is what gives document order.
        found.sort();
        for (const pugi::xpath_node& n : found)
            if (n.node()) out.push_back(n.node());
    } catch (const pugi::xpath_exception& e) {
        Log::LogError(std::string("@ XmlHelper:GetXmlNodeList faild, hit exception: ") + e.what());
        out.clear();
    }
    return out;
}

// Tells a missing parent from a childless one: with "<a/>" loaded, "/a" gives an empty list, while
// "/b" gives nullopt. Comments come back as children, so callers that want elements must check the
// node type.
std::optional<std::vector<pugi::xml_node>> XmlHelper::GetXmlNodeListSequential(const std::string& nodeParent) {
    HOTFIX_FN(XmlHelper, GetXmlNodeListSequential, 0, nodeParent);
    pugi::xml_node parent = GetXmlNode(nodeParent);
    if (!parent) return std::nullopt;
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node child : parent.children()) out.push_back(child);
    return out;
}

pugi::xml_attribute XmlHelper::GetXmlAttribute(const std::string& xPath, const std::string& attributeName) {
    HOTFIX_FN(XmlHelper, GetXmlAttribute, 0, xPath, attributeName);
    if (!CanQuery(xPath, "GetXmlAttribute")) return {};
    if (attributeName.empty()) {
        Log::LogError("@ XmlHelper:GetXmlAttribute faild, attributeName is null!");
        return {};
    }
    // A path without a match ends in an empty attribute and no log line; only an unusable
    // expression is logged here.
    pugi::xml_node node = First(xPath, "GetXmlAttribute");
    if (!node) return {};
    return node.attribute(attributeName.c_str());
}

std::optional<std::vector<pugi::xml_attribute>> XmlHelper::GetNodeAttributes(const std::string& xPath) {
    HOTFIX_FN(XmlHelper, GetNodeAttributes, 0, xPath);
    if (!CanQuery(xPath, "GetNodeAttributes")) return std::nullopt;
    pugi::xml_node node = First(xPath, "GetNodeAttributes");
    // A matching node without attributes is answered like no match, so a returned list has at
    // least one entry.
    if (!node || !node.first_attribute()) return std::nullopt;
    std::vector<pugi::xml_attribute> out;
    for (pugi::xml_attribute a : node.attributes()) out.push_back(a);
    return out;
}

}  // namespace client
