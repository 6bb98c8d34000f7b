// Shows a model at its object's pose, lit and casting a shadow. In a template: `model="apple"`, `overUi`.
#pragma once

#include "engine/models/Model.h"
#include "engine/scene/Component.h"
#include "engine/world/Looks.h"
#include "engine/world/Ray.h"

#include <optional>

namespace rummage {

class ModelRenderer : public Component {
public:
    explicit ModelRenderer(const Model* model = nullptr) : m_model(model) { }

    /// The live ones, in the order they were switched on.
    static const std::vector<ModelRenderer*>& all();

    const Model* model() const { return m_model; }
    /// Logs an error when there is no such model.
    void setModel(std::string_view name);

    /// Drawn over the heads-up display, though under popups, and with no shadow.
    bool isOverUi() const { return m_overUi; }
    void setOverUi(bool over) { m_overUi = over; }

    /// How far along the ray it meets the very triangles that are drawn.
    std::optional<float> Raycast(const Ray& ray) const;
    /// How far along the ray it enters the sphere that holds the model: no triangle is met nearer. None on a miss.
    std::optional<float> BoundsEntry(const Ray& ray) const;

    ModelLook look;

protected:
    void ReadProperties(Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const Model* m_model;
    bool m_overUi = false;
};

} // namespace rummage
