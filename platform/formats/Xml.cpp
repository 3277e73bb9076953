/*
 * Parses XML text into a pugixml tree and answers queries on it through light element handles.
 * Document::Parse checks the size, scans the prolog for a document type declaration, runs the
 * parser and then looks for a declaration once more in the tree. Only a text that passes all of
 * this leaves a tree in the Document. Element queries walk that tree from a raw node pointer, and
 * each first tests the pointer, so calls can be chained through missing children.
 */
#include "platform/formats/Xml.h"

#include <fmt/format.h>

#include <pugixml.hpp>

#include "platform/formats/Numbers.h"

namespace engine::xml {

namespace {

pugi::xml_node Node(pugi::xml_node_struct* n) { return pugi::xml_node(n); }

bool NameIs(const pugi::xml_node& n, std::string_view name) {
  return n.type() == pugi::node_element && std::string_view(n.name()) == name;
}

// Pre-order walk of the nodes below `root`, without recursion (outside text can
// nest deeply).
template <typename F>
void ForEachDescendant(const pugi::xml_node& root, F&& f) {
  pugi::xml_node n = root.first_child();
  while (n) {
    f(n);
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n && n != root && !n.next_sibling()) n = n.parent();
    // The climb above stops at root or at an ancestor with a next sibling. Reaching root means the
    // subtree is done; going on to its sibling would leave the subtree.
    if (!n || n == root) break;
    n = n.next_sibling();
  }
}

std::vector<Element> ByTagName(const pugi::xml_node& root, std::string_view name,
                               Element (*wrap)(pugi::xml_node_struct*)) {
  std::vector<Element> out;
  ForEachDescendant(root, [&](const pugi::xml_node& n) {
    if (NameIs(n, name)) out.push_back(wrap(n.internal_object()));
  });
  return out;
}

// The document type declaration comes before the root element; looking for it
// first spares the parser the declaration itself.
bool HasDoctypeInProlog(std::string_view s) {
  std::size_t i = 0;
  if (s.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
  for (;;) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n')) ++i;
    std::string_view rest = s.substr(i);
    if (rest.substr(0, 2) == "<?") {
      const std::size_t end = rest.find("?>");
      // An unclosed instruction or comment counts as no declaration here and is left for the
      // parser to judge.
      if (end == std::string_view::npos) return false;
      i += end + 2;
    } else if (rest.substr(0, 4) == "<!--") {
      // The search starts after the four opening characters, so the dashes of "<!-->" are not
      // taken for the end of the comment as well.
      const std::size_t end = rest.find("-->", 4);
      if (end == std::string_view::npos) return false;
      i += end + 3;
    } else {
      return rest.substr(0, 9) == "<!DOCTYPE";
    }
  }
}

std::string Position(std::string_view text, std::ptrdiff_t offset) {
  if (offset < 0 || static_cast<std::size_t>(offset) > text.size()) return {};
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < static_cast<std::size_t>(offset); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return fmt::format(" at line {}, column {}", line, column);
}

}  // namespace

// The view points into the document's own memory, so it must not outlive the Document.
std::string_view Element::Name() const { return node_ ? Node(node_).name() : ""; }

Element Element::Child(std::string_view name) const {
  if (!node_) return {};
  for (pugi::xml_node c = Node(node_).first_child(); c; c = c.next_sibling()) {
    if (NameIs(c, name)) return Element(c.internal_object());
  }
  return {};
}

std::vector<Element> Element::Children() const {
  std::vector<Element> out;
  if (!node_) return out;
  for (pugi::xml_node c = Node(node_).first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_element) out.push_back(Element(c.internal_object()));
  }
  return out;
}

std::vector<Element> Element::Children(std::string_view name) const {
  std::vector<Element> out;
  if (!node_) return out;
  for (pugi::xml_node c = Node(node_).first_child(); c; c = c.next_sibling()) {
    if (NameIs(c, name)) out.push_back(Element(c.internal_object()));
  }
  return out;
}

std::vector<Element> Element::ElementsByTagName(std::string_view name) const {
  if (!node_) return {};
  // The wrapping lambda is written inside a member because Element's constructor is private and
  // the free helper could not call it.
  return ByTagName(Node(node_), name, [](pugi::xml_node_struct* n) { return Element(n); });
}

std::optional<std::string> Element::Attribute(std::string_view name) const {
  if (!node_) return std::nullopt;
  for (pugi::xml_attribute a = Node(node_).first_attribute(); a; a = a.next_attribute()) {
    // An attribute that is present but empty gives "", which stays distinct from nullopt for a
    // missing one.
    if (std::string_view(a.name()) == name) return std::string(a.value());
  }
  return std::nullopt;
}

std::string Element::Attribute(std::string_view name, std::string_view fallback) const {
  std::optional<std::string> v = Attribute(name);
  return v ? std::move(*v) : std::string(fallback);
}

std::vector<std::pair<std::string, std::string>> Element::Attributes() const {
  std::vector<std::pair<std::string, std::string>> out;
  if (!node_) return out;
  for (pugi::xml_attribute a = Node(node_).first_attribute(); a; a = a.next_attribute()) {
    out.emplace_back(a.name(), a.value());
  }
  return out;
}

std::string Element::InnerText() const {
  std::string out;
  if (!node_) return out;
  ForEachDescendant(Node(node_), [&](const pugi::xml_node& n) {
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
  });
  return out;
}

std::string Element::ChildText(std::string_view name) const { return Child(name).InnerText(); }

std::int32_t Element::ChildInt(std::string_view name, std::int32_t fallback) const {
  const Element c = Child(name);
  if (!c) return fallback;
  // ParseInt refuses empty text, so an empty child element gives the fallback too.
  return ParseInt(c.InnerText()).value_or(fallback);
}

// These are defined here, not in the header, because destroying the unique_ptr needs the complete
// pugi::xml_document type.
Document::Document() = default;
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

Document Document::Parse(std::string_view text, std::size_t maxBytes) {
  Document d;
  if (text.size() > maxBytes) {
    d.error_ = fmt::format("document of {} bytes exceeds the limit of {}", text.size(), maxBytes);
    return d;
  }
  if (HasDoctypeInProlog(text)) {
    d.error_ = "document type declarations are not accepted";
    return d;
  }
  auto doc = std::make_unique<pugi::xml_document>();
  // load_buffer parses a copy, so the caller's text need not outlive the Document. parse_doctype
  // keeps a declaration as a node, which the loop below relies on; parse_default drops text nodes
  // that are only white space.
  const pugi::xml_parse_result r = doc->load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_auto);
  if (!r) {
    d.error_ = std::string(r.description()) + Position(text, r.offset);
    return d;
  }
  // Also catches a declaration the prolog scan could not see (another encoding).
  for (pugi::xml_node c = doc->first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_doctype) {
      d.error_ = "document type declarations are not accepted";
      return d;
    }
  }
  // The tree is handed over only here, so each refusal above returns with doc_ null and ok_ false,
  // the flag the queries below test before they touch doc_. Nodes stay in place when the pointer
  // moves, so handles survive a move of the Document.
  d.doc_ = std::move(doc);
  d.ok_ = true;
  return d;
}

Element Document::Root() const {
  if (!ok_) return {};
  return Element(doc_->document_element().internal_object());
}

std::vector<Element> Document::ElementsByTagName(std::string_view name) const {
  if (!ok_) return {};
  // The walk starts above the root element, so the root itself can match, unlike in
  // Element::ElementsByTagName.
  return ByTagName(*doc_, name, [](pugi::xml_node_struct* n) { return Element(n); });
}

}  // namespace engine::xml
