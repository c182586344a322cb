#pragma once
// One parsed XML document and XPath 1.0 queries on it: the reader of every start-up
// configuration file. Every operation logs its failure and answers false or none.
//
// Parsing never processes a document type declaration: no DTD is read, no entity is declared, and
// a reference to an entity other than the five built-in ones stays as it is written, so a file
// cannot make the reader load another file or an address.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace client {

class XmlHelper {
public:
    XmlHelper();
    // Drops any previous document, then parses the text (UTF-8).
    bool LoadString(const std::string& xmlStr);
    // The same for a file, read whole.
    bool LoadFile(const std::string& xmlFilePath);

    // Nodes and attributes given out belong to the document: valid until the next load or the
    // end of this helper.
    // The first node that matches; an empty node (false) when none does.
    pugi::xml_node GetXmlNode(const std::string& xPath);
    // Every node that matches, in document order.
    std::vector<pugi::xml_node> GetXmlNodeList(const std::string& xPath);
    // The child nodes (comments and text included) of the first node that matches nodeParent, in
    // document order; none when no node matches.
    std::optional<std::vector<pugi::xml_node>> GetXmlNodeListSequential(const std::string& nodeParent);
    // The named attribute of the first node that matches; an empty attribute (false) when the node
    // or the attribute is missing.
    pugi::xml_attribute GetXmlAttribute(const std::string& xPath, const std::string& attributeName);
    // The attributes of the first node that matches, when it has any; none otherwise.
    std::optional<std::vector<pugi::xml_attribute>> GetNodeAttributes(const std::string& xPath);

private:
    // False, after logging "@ XmlHelper:<operation> faild, ...", without a document or with an
    // empty expression.
    bool CanQuery(const std::string& xPath, const char* operation);
    // The first match; an empty node when none matches or the expression is not XPath (logged).
    pugi::xml_node First(const std::string& xPath, const char* operation);

    std::unique_ptr<pugi::xml_document> mXmlDoc;
};

}  // namespace client
