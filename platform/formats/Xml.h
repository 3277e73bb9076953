#pragma once
// Read-only XML documents over pugixml. Parsing reports errors in a result and
// never throws; documents with a document type declaration are refused, so no
// entity of outside input is ever expanded.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
struct xml_node_struct;
class xml_document;
}  // namespace pugi

namespace engine::xml {

// Limit for text that comes from the network.
inline constexpr std::size_t kNetworkLimit = std::size_t{1} << 20;
inline constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

// A handle to an element, valid while its Document lives. A default or missing
// element is empty: every query on it answers nothing.
class Element {
 public:
  Element() = default;

  bool Valid() const { return node_ != nullptr; }
  explicit operator bool() const { return Valid(); }

  std::string_view Name() const;

  // First child element with that name.
  Element Child(std::string_view name) const;
  // Child elements, whatever their names, in document order.
  std::vector<Element> Children() const;
  std::vector<Element> Children(std::string_view name) const;
  // Descendant elements with that tag name in document order (this one excluded).
  std::vector<Element> ElementsByTagName(std::string_view name) const;

  std::optional<std::string> Attribute(std::string_view name) const;
  std::string Attribute(std::string_view name, std::string_view fallback) const;
  std::vector<std::pair<std::string, std::string>> Attributes() const;

  // All text and CDATA below this element, concatenated in document order.
  std::string InnerText() const;
  // Inner text of Child(name); "" when there is none.
  std::string ChildText(std::string_view name) const;
  // Inner text of Child(name) as an integer (see ParseInt), or `fallback` when the
  // child is missing or its text is not an integer.
  std::int32_t ChildInt(std::string_view name, std::int32_t fallback = 0) const;

  bool operator==(const Element& o) const { return node_ == o.node_; }

 private:
  friend class Document;
  explicit Element(pugi::xml_node_struct* n) : node_(n) {}
  pugi::xml_node_struct* node_ = nullptr;
};

class Document {
 public:
  Document();
  ~Document();
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;

  // Text longer than maxBytes is refused unread. Pass kNoLimit for trusted packaged text.
  static Document Parse(std::string_view text, std::size_t maxBytes = kNetworkLimit);

  bool Ok() const { return ok_; }
  // Why parsing failed, with line and column where known; "" when Ok().
  const std::string& Error() const { return error_; }

  // The document element; empty unless Ok().
  Element Root() const;
  // Elements with that tag name anywhere in the document, in document order.
  std::vector<Element> ElementsByTagName(std::string_view name) const;

 private:
  std::unique_ptr<pugi::xml_document> doc_;
  bool ok_ = false;
  std::string error_;
};

}  // namespace engine::xml
