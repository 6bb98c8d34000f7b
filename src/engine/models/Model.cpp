/*
 * Reads the model scripts and answers lookups from them. Find looks in the cache first and, on a
 * miss, checks the script and builds the model, while Exists and Names read the script alone.
 * Script and cache sit in one shared object, so a model is built from the same definitions that
 * Exists consults.
 */
#include "engine/models/Model.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/models/ModelBuilder.h"

#include <map>
#include <optional>

namespace rummage {

namespace {

struct Library {
    Library()
    {
        for (const std::string& file : Assets::List("Models/")) {
            try {
                if (file.ends_with(".models"))
                    script.Add(file, Assets::Read(file).value_or(""));
            } catch (const ModelError& error) {
                // A fault ends the reading of its own file; the lines before it stay, and the loop
                // goes on to the next file.
                Log::Error("{}", error.what());
            }
        }
    }

    ModelScript script;
    /// A model that failed to build stays empty, so that its fault is logged once.
    std::map<std::string, std::optional<Model>, std::less<>> built;
};

PerRun<Library> s_library;

} // namespace

const Model* Models::Find(std::string_view name)
{
    auto entry = s_library->built.find(name);
    if (entry == s_library->built.end()) {
        if (!Exists(name))
            return nullptr;
        // The empty entry goes in before the build, so a throw leaves it behind and the next call
        // answers null without trying again. Map nodes stay put, so pointers handed out earlier
        // survive later additions.
        entry = s_library->built.emplace(name, std::nullopt).first;
        try {
            entry->second = BuildModel(s_library->script, name);
        } catch (const ModelError& error) {
            Log::Error("{}", error.what());
        }
    }
    return entry->second ? &*entry->second : nullptr;
}

bool Models::Exists(std::string_view name)
{
    const ModelScript::Definition* definition = s_library->script.Find(name);
    return definition && definition->isModel();
}

std::vector<std::string> Models::Names()
{
    return s_library->script.modelNames();
}

} // namespace rummage
