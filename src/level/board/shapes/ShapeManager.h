// The catalogue of the shapes that a level can pen its items in, read from JSON/Shapes.json.
// A shape's `prefab` names a file {"areas": [[x, z, x, z, ...], ...]}: the outlines of Area1, Area2 and so on, drawn
// round the origin at about the size of the board. A wall stands round each, so keep them half a unit apart.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/values/Enum.h"
#include "engine/values/Json.h"
#include "engine/world/Polygon.h"

#include <map>

namespace rummage {

NAMED_ENUM(ShapeType, NORMAL, RESERVED);

struct ShapeProperties {
    std::string id;
    ShapeType type = ShapeType::NORMAL;
    std::string prefab;
    std::string portrait;
    /// Whether it is scaled equally across and along the board.
    bool preserveAspect = false;

    static ShapeProperties FromJson(const Json& json);
    Json Serialize() const;

    /// The outlines of its areas. None, with an error logged, when its file is missing, broken or has no first area.
    std::vector<Polygon> LoadAreas() const;
};

class ShapeManager : public ManagerBase, public Singleton<ShapeManager> {
public:
    static constexpr std::string_view PATH = "JSON/Shapes.json";

    /// A fault in the file is logged, and leaves the manager uninitialised.
    void Init() override;

    /// Null for an id that the catalogue lacks.
    const ShapeProperties* GetProperties(std::string_view id) const;
    /// 0 for an id that the catalogue lacks.
    int GetAreaCount(const std::string& id);
    const std::map<std::string, ShapeProperties, std::less<>>& properties() const { return m_propertiesById; }

private:
    std::map<std::string, ShapeProperties, std::less<>> m_propertiesById;
    std::map<std::string, int> m_areasPerShape;
};

} // namespace rummage
