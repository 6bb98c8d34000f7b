// The tweens of opacity, position and scale. Each runs between its attributes "from" and "to".
#pragma once

#include "app/tweens/Tweener.h"
#include "engine/templates/Properties.h"

namespace rummage {

// Turns progress into a value of type T: Animate eases between the two ends and hands the result
// to setValue, while value is called here only to capture the original.
template <class T>
class TweenOf : public Tweener {
public:
    T from;
    T to;

    // Tweener calls this from OnCreate, so the original is what the object shows at creation.
    // Another call replaces it with the value of that moment, even one halfway through the tween.
    void CacheOriginalValue() override { m_original = value(); }
    void RestoreOriginalValue() override { setValue(m_original); }
    // t is already progress from 0 to 1, so the total passed with it is 1 and not the duration in
    // seconds.
    void Animate(float t) override { setValue(Easing::Apply(from, to, t, 1, easingType)); }

protected:
    TweenOf(T defaultFrom, T defaultTo) : from(defaultFrom), to(defaultTo) { }

    void ReadProperties(Properties& properties) override
    {
        // The settings shared by all tweens are read here, so an override further down has to call
        // this one too.
        Tweener::ReadProperties(properties);
        properties.Read("from", from);
        properties.Read("to", to);
    }

    virtual T value() const = 0;
    virtual void setValue(T value) = 0;

private:
    T m_original{};
};

/// Fades the object's canvas group, or else its graphic; an object with neither gets a group.
class TweenAlpha final : public TweenOf<float> {
public:
    TweenAlpha() : TweenOf(0, 1) { }

private:
    float value() const override;
    void setValue(float alpha) override;
};

class TweenAnchoredPosition final : public TweenOf<Vec2> {
public:
    TweenAnchoredPosition() : TweenOf(Vec2(0), Vec2(0)) { }

private:
    Vec2 value() const override;
    void setValue(Vec2 position) override;
};

class TweenPosition final : public TweenOf<Vec3> {
public:
    TweenPosition() : TweenOf(Vec3(0), Vec3(0)) { }

    bool localPosition = false;

    // Goes to the start of the path, not to the position captured at creation, in whichever space
    // localPosition selects.
    void RestoreOriginalValue() override { setValue(from); }

private:
    void ReadProperties(Properties& properties) override;
    Vec3 value() const override;
    void setValue(Vec3 position) override;
};

class TweenScale final : public TweenOf<Vec3> {
public:
    // Both ends default to 1, the full size, where the position tweens default to zero.
    TweenScale() : TweenOf(Vec3(1), Vec3(1)) { }

private:
    Vec3 value() const override { return object().localScale(); }
    void setValue(Vec3 scale) override { object().setLocalScale(scale); }
};

} // namespace rummage
