// One object of a template, with its pieces, parameters, styles and constants already worked in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rummage {

struct TemplateNode {
    struct Attribute {
        std::string name;
        std::string value;
        /// Came from a style, which may hold more than this object's components read.
        bool optional = false;
    };

    /// "file:line", for errors.
    std::string place;
    std::string tag;
    std::vector<std::string> components;
    std::vector<Attribute> attributes;
    std::vector<TemplateNode> children;
};

/// "Templates/<name>.xml", or else the piece of that name, read once a run; null, with an error logged, if it is
/// broken.
const TemplateNode* LoadTemplate(std::string_view name);

/// An object with only the attributes of the theme's style of that name, to lay over one already made; null, with an
/// error logged, if the theme has no such style.
const TemplateNode* LoadStyle(std::string_view name);

/// `value` with the theme's constant put in for each word "@name"; an unknown one is a logged error.
std::string ResolveConstants(const std::string& value);

} // namespace rummage
