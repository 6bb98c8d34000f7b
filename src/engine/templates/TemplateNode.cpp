/*
 * Expands template, piece and theme XML into trees of TemplateNode and keeps the results for the
 * run. LoadTemplate calls Expand on a cache miss; from there ExpandInto handles repeats,
 * ExpandOnce conditions, slots and styles, and ExpandPiece the tags that have a piece file, going
 * back to ExpandInto with a Scope of its own. For one element, parameters go in first, then
 * conditions are tested, then styles and constants are applied. Mistakes in the XML throw
 * BrokenTemplate, which the loading functions at the end catch and log, so a half-expanded tree is
 * not cached.
 */
#include "engine/templates/TemplateNode.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

#include <pugixml.hpp>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

namespace rummage {
namespace {

using Attribute = TemplateNode::Attribute;
using Attributes = std::vector<Attribute>;
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

// Depth counts from 0, so 17 pieces may nest and the 18th is refused.
constexpr int MAX_PIECE_DEPTH = 16;

struct BrokenTemplate : std::runtime_error {
    BrokenTemplate(std::string_view place, std::string_view problem)
        : std::runtime_error(fmt::format("{}: {}", place, problem))
    {
    }
};

class XmlFile {
public:
    XmlFile(std::string name, const std::string& text) : m_name(std::move(name))
    {
        // Filled before parsing, because a parse error already needs PlaceAt.
        for (size_t at = 0; (at = text.find('\n', at)) != text.npos; ++at)
            m_lineEnds.push_back(static_cast<ptrdiff_t>(at));
        const auto result = m_document.load_buffer(text.data(), text.size());
        if (!result)
            throw BrokenTemplate(PlaceAt(result.offset), result.description());
    }

    pugi::xml_node root() const { return m_document.document_element(); }
    std::string PlaceOf(pugi::xml_node element) const { return PlaceAt(element.offset_debug()); }

private:
    std::string PlaceAt(ptrdiff_t offset) const
    {
        return fmt::format("{}:{}", m_name, std::ranges::lower_bound(m_lineEnds, offset) - m_lineEnds.begin() + 1);
    }

    std::string m_name;
    std::vector<ptrdiff_t> m_lineEnds;
    pugi::xml_document m_document;
};

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Keeps names unique. A replaced attribute moves to the end of the list.
void Set(Attributes& attributes, Attribute attribute)
{
    std::erase_if(attributes, [&](const Attribute& old) { return old.name == attribute.name; });
    attributes.push_back(std::move(attribute));
}

// Removes what it returns, so that later steps and the components do not see it. An absent
// attribute gives nullopt, a present but empty one "".
std::optional<std::string> Take(Attributes& attributes, std::string_view name)
{
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end())
        return std::nullopt;
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

/// The constants and styles of every module's Theme.xml.
class Theme {
public:
    Theme()
    {
        for (const auto& path : Assets::Locate("Theme.xml")) {
            const XmlFile file(path.string(), Assets::ReadAt(path).value_or(""));
            // A constant in a later file replaces one of the same name, whereas styles of the same
            // name add up their attributes, the later value winning in Apply.
            for (pugi::xml_node constant : file.root().children("Constant"))
                m_constants[constant.attribute("name").value()] = constant.attribute("value").value();
            for (pugi::xml_node style : file.root().children("Style")) {
                Attributes& attributes = m_styles[style.attribute("name").value()];
                for (pugi::xml_attribute attribute : style.attributes())
                    attributes.push_back({attribute.name(), attribute.value(), true});
                // Left in, the style's name would become the name of the objects that use it.
                Take(attributes, "name");
            }
        }
    }

    /// `own` over the attributes of the styles that it names, with constants put in.
    Attributes Apply(Attributes own, const std::string& place) const
    {
        Attributes all;
        // Later styles override earlier ones, and the element's own attributes, set last, override
        // them all.
        for (const std::string& name : Words(Take(own, "style").value_or(""))) {
            const auto style = m_styles.find(name);
            if (style == m_styles.end())
                throw BrokenTemplate(place, fmt::format("the theme has no style \"{}\"", name));
            // The recursion lets a style build on other styles, and resolves its constants before
            // they are merged.
            for (Attribute& attribute : Apply(style->second, place))
                Set(all, std::move(attribute));
        }
        for (Attribute& attribute : own) {
            attribute.value = Resolve(attribute.value, place);
            Set(all, std::move(attribute));
        }
        return all;
    }

private:
    /// Replaces each word "@name".
    std::string Resolve(std::string value, const std::string& place) const
    {
        for (size_t at = 0; (at = value.find('@', at)) != value.npos;) {
            // Only an "@" that begins a word counts; "a@b" stays as it is.
            if (at > 0 && value[at - 1] != ' ') {
                ++at;
                continue;
            }
            // For "@gap 4" this is "gap". In the last word the search gives npos, and substr stops
            // at the end of the text.
            const std::string name = value.substr(at + 1, value.find(' ', at) - at - 1);
            const auto constant = m_constants.find(name);
            if (constant == m_constants.end())
                throw BrokenTemplate(place, fmt::format("the theme has no constant \"{}\"", name));
            value.replace(at, name.size() + 1, constant->second);
            // Moves past the text put in, so an "@" inside a constant is not looked up in turn.
            at += constant->second.size();
        }
        return value;
    }

    ByName<std::string> m_constants;
    ByName<Attributes> m_styles;
};

PerRun<Theme> s_theme;
PerRun<ByName<std::unique_ptr<XmlFile>>> s_files;
// Callers and live objects hold pointers to these nodes. Entries of a map do not move when others
// are added, so it must not become a container that relocates them.
PerRun<ByName<TemplateNode>> s_templates;
PerRun<ByName<TemplateNode>> s_styles;

const XmlFile* Open(const std::string& name)
{
    auto& file = (*s_files)[name];
    // A missing file leaves a null entry and is looked for again at the next call.
    if (!file && Assets::Exists(name))
        file = std::make_unique<XmlFile>(name, Assets::Read(name).value_or(""));
    return file.get();
}

/// What an element is read in: its file and, inside a piece, what the piece's user gave it.
struct Scope {
    const XmlFile* file;
    // The tag of the piece being expanded; empty in a template.
    std::string piece;
    ByName<std::string> parameters;
    /// The user's children, by the slot that they go in.
    ByName<std::vector<TemplateNode>>* content = nullptr;
    int depth = 0;
};

/// The element's attributes with each "${parameter}" put in. One that this leaves empty is dropped.
Attributes Substitute(pugi::xml_node element, const Scope& scope)
{
    Attributes attributes;
    for (pugi::xml_attribute attribute : element.attributes()) {
        std::string value = attribute.value();
        // Tells an attribute written as "" which is kept, from one such as "${label}" that an
        // empty parameter blanked, which is dropped.
        const bool wasEmpty = value.empty();
        for (size_t at = 0; (at = value.find("${", at)) != value.npos;) {
            const std::string name = value.substr(at + 2, value.find('}', at) - at - 2);
            const auto parameter = scope.parameters.find(name);
            if (parameter == scope.parameters.end())
                throw BrokenTemplate(scope.file->PlaceOf(element), fmt::format("no parameter \"{}\"", name));
            // The 3 covers "${" and "}".
            value.replace(at, name.size() + 3, parameter->second);
            at += parameter->second.size();
        }
        if (!value.empty() || wasEmpty)
            attributes.push_back({attribute.name(), std::move(value)});
    }
    return attributes;
}

bool IsTrue(const std::optional<std::string>& value)
{
    // Anything but an absent value, "" and "false" counts as true, even "0".
    return value && !value->empty() && value != "false";
}

void ExpandInto(std::vector<TemplateNode>& nodes, pugi::xml_node element, const Scope& scope);

/// The piece's root, given the parameters, other attributes, components and children of `use`.
TemplateNode ExpandPiece(const XmlFile& piece, TemplateNode use, int depth)
{
    if (depth > MAX_PIECE_DEPTH)
        throw BrokenTemplate(use.place, "pieces use one another in a circle");

    ByName<std::vector<TemplateNode>> content;
    // The children were expanded in the user's scope, so their "${...}" already has the user's
    // values. Those without a slot go under "".
    for (TemplateNode& child : use.children)
        content[Take(child.attributes, "slot").value_or("")].push_back(std::move(child));
    Scope scope{&piece, use.tag, {}, &content, depth + 1};
    // The attributes of the piece's top element declare its parameters and their defaults. Taking
    // them out of `use` keeps them from also landing on the root below.
    for (pugi::xml_attribute parameter : piece.root().attributes())
        scope.parameters[parameter.name()] = Take(use.attributes, parameter.name()).value_or(parameter.value());

    std::vector<TemplateNode> roots;
    for (pugi::xml_node element : piece.root().children())
        ExpandInto(roots, element, scope);
    if (roots.size() != 1)
        throw BrokenTemplate(piece.PlaceOf(piece.root()), "a piece makes exactly one object");

    TemplateNode root = std::move(roots[0]);
    // Errors about this object should point to where the piece is used, not into the piece.
    root.place = use.place;
    root.tag = use.tag;
    root.components.insert(root.components.end(), use.components.begin(), use.components.end());
    for (Attribute& attribute : use.attributes)
        Set(root.attributes, std::move(attribute));
    // Slots took their share out of `content` during the expansion. Unclaimed children without a
    // slot name go under the root; a named remainder means that the piece has no such slot.
    for (auto& [slot, children] : content) {
        if (!slot.empty())
            throw BrokenTemplate(use.place, fmt::format("<{}> has no slot \"{}\"", use.tag, slot));
        std::ranges::move(children, std::back_inserter(root.children));
    }
    return root;
}

void ExpandOnce(std::vector<TemplateNode>& nodes, pugi::xml_node element, const Scope& scope)
{
    TemplateNode node{scope.file->PlaceOf(element), element.name()};
    Attributes attributes = Substitute(element, scope);
    // ExpandInto has already acted on it; left in, it would be reported as unread.
    Take(attributes, "repeat");
    const auto condition = Take(attributes, "if");
    // Looks at the raw element because Substitute drops an "if" that a parameter left empty.
    // Judged by `condition` alone, that would look like no condition at all.
    if ((element.attribute("if") && !IsTrue(condition)) || IsTrue(Take(attributes, "unless")))
        return;

    if (node.tag == "Slot" && scope.content) {
        // Extracting empties the slot, so a second Slot of the same name, or another pass of a
        // repeat, gets nothing.
        if (auto given = scope.content->extract(Take(attributes, "name").value_or("")))
            std::ranges::move(given.mapped(), std::back_inserter(nodes));
        return;
    }

    node.attributes = s_theme->Apply(std::move(attributes), node.place);
    // Read after the styles are applied, so a style can add components too.
    node.components = Words(Take(node.attributes, "with").value_or(""));
    // Done before any piece is entered, so that the children see the parameters of the file they
    // are written in.
    for (pugi::xml_node child : element.children())
        ExpandInto(node.children, child, scope);

    // Inside a piece its own name is the component's, so that the piece Button can hold the component Button.
    if (const XmlFile* piece = node.tag == scope.piece ? nullptr : Open("Pieces/" + node.tag + ".xml"))
        node = ExpandPiece(*piece, std::move(node), scope.depth);
    else if (node.tag != "Object")
        node.components.insert(node.components.begin(), node.tag);
    nodes.push_back(std::move(node));
}

void ExpandInto(std::vector<TemplateNode>& nodes, pugi::xml_node element, const Scope& scope)
{
    if (element.type() != pugi::node_element)
        throw BrokenTemplate(scope.file->PlaceOf(element), "text between elements");
    if (!element.attribute("repeat"))
        return ExpandOnce(nodes, element, scope);

    // Works on a copy, so that a nested repeat hides the outer counters only for its own elements.
    Scope pass = scope;
    // Placeholders that let Substitute get through "${i}" while only the count is wanted.
    pass.parameters["i"] = pass.parameters["i0"] = "0";
    Attributes attributes = Substitute(element, pass);
    const int count = std::atoi(Take(attributes, "repeat").value_or("").c_str());
    // repeat="3" gives i0 = 0, 1, 2 and i = 1, 2, 3. A count that is not a number reads as 0 and
    // makes nothing.
    for (int i = 0; i < count; ++i) {
        pass.parameters["i0"] = std::to_string(i);
        pass.parameters["i"] = std::to_string(i + 1);
        ExpandOnce(nodes, element, pass);
    }
}

TemplateNode Expand(const std::string& name)
{
    const std::string fileName = "Templates/" + name + ".xml";
    if (const XmlFile* file = Open(fileName)) {
        std::vector<TemplateNode> roots;
        // The scope has no parameters, so in a template only the counters of a repeat can be put
        // in.
        ExpandInto(roots, file->root(), Scope{file});
        // The expansion is kept, and no other file uses a template, so its document is not needed again.
        s_files->erase(fileName);
        if (roots.size() != 1)
            throw BrokenTemplate(fileName, "a template makes exactly one object");
        return std::move(roots[0]);
    }
    // A piece loaded by itself gets its default parameters and no children.
    if (const XmlFile* piece = Open("Pieces/" + name + ".xml"))
        return ExpandPiece(*piece, {piece->PlaceOf(piece->root()), name}, 0);
    throw BrokenTemplate(fileName, "no such file");
}

} // namespace

const TemplateNode* LoadTemplate(std::string_view name)
{
    if (const auto loaded = s_templates->find(name); loaded != s_templates->end())
        return &loaded->second;
    try {
        // Stored only once Expand has succeeded; a broken template is tried, and logged, again at
        // the next call.
        return &s_templates->emplace(name, Expand(std::string(name))).first->second;
    } catch (const BrokenTemplate& broken) {
        Log::Error("[Templates] {}", broken.what());
        return nullptr;
    }
}

const TemplateNode* LoadStyle(std::string_view name)
{
    if (const auto loaded = s_styles->find(name); loaded != s_styles->end())
        return &loaded->second;
    TemplateNode style{fmt::format("Theme.xml, style \"{}\"", name), "Style"};
    try {
        // Passing only a "style" attribute yields just what the style holds. A name with blanks in
        // it is read as several styles.
        style.attributes = s_theme->Apply({{"style", std::string(name)}}, style.place);
    } catch (const BrokenTemplate& broken) {
        Log::Error("[Templates] {}", broken.what());
        return nullptr;
    }
    return &s_styles->emplace(name, std::move(style)).first->second;
}

std::string ResolveConstants(const std::string& value)
{
    try {
        // One attribute goes in and it is not "style", so exactly one comes out.
        return s_theme->Apply({{"value", value}}, "Theme.xml").front().value;
    } catch (const BrokenTemplate& broken) {
        Log::Error("[Templates] {}", broken.what());
        return value;
    }
}

} // namespace rummage
