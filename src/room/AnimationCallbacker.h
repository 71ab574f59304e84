#pragma once

#include "framework/Prelude.h"

#include <string>

/// Passes the events of an animation on to whoever the scene has bound to them.
class AnimationCallbacker : public Component {
public:
    void CallbackNormal() const { callbackNormal.Raise(); }
    void CallbackFloat(float value) const { callbackFloat.Raise(value); }
    void CallbackBool(bool value) const { callbackBool.Raise(value); }
    void CallbackInt(int value) const { callbackInt.Raise(value); }
    void CallbackString(const std::string& value) const { callbackString.Raise(value); }

    Event<> callbackNormal;
    Event<float> callbackFloat;
    Event<bool> callbackBool;
    Event<int> callbackInt;
    Event<const std::string&> callbackString;
};
