// A picture by name (see Pictures.h), tinted by the graphic's colour. It keeps its shape unless told otherwise.
#pragma once

#include "engine/graphics/Fill.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace rummage {

struct Sprite;

class Image : public Graphic {
public:
    /// How the picture meets a rectangle of another shape.
    enum class Fit { CONTAIN, STRETCH, COVER };

    const std::string& picture() const { return m_picture; }
    /// An empty name shows nothing; one that names no picture is a logged error.
    void setPicture(std::string name);

    /// 0 is full colour and 1 is grey.
    float greyscale() const { return m_greyscale; }
    void setGreyscale(float amount) { m_greyscale = amount; }

    /// A band of colour round the picture's silhouette; a width of 0 is none.
    void setOutline(float width, Color color);

    Vec2 PreferredSize(float maxWidth) const override;
    void Draw(Painter& painter) override;

protected:
    void ReadProperties(Properties& properties) override;

private:
    void DrawBehind(Painter& painter, const Sprite& sprite, const Rect& rect) const;
    void DrawSliced(Painter& painter, Vec2 pictureSize) const;

    std::string m_picture;
    Fit m_fit = Fit::CONTAIN;
    Fill m_fill = Fill::LEFT;
    Vec4 m_slice{0}; ///< The borders that do not stretch: left, top, right, bottom.
    float m_greyscale = 0;
    float m_shadow = 0;
    float m_outline = 0;
    Color m_outlineColor = WHITE;
    bool m_isSilhouette = false;
    bool m_isAdditive = false;
};

} // namespace rummage
