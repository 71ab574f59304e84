#include "engine/core/Record.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Copying a value recurses, so a hostile file could otherwise overflow the stack.
constexpr int kDeepestNesting = 32;

template <class Integer>
bool TransferInteger(Json& node, bool reading, Integer& value) {
    if (!reading) {
        node = value;
        return true;
    }
    const bool fits = node.is_number_unsigned()
                          ? std::in_range<Integer>(node.get<uint64_t>())
                          : node.is_number_integer() && std::in_range<Integer>(node.get<int64_t>());
    if (fits)
        value = node.get<Integer>();
    return fits;
}

} // namespace

std::string Archive::Write(const std::function<void(Archive&)>& fields) {
    Json root = Json::object();
    Archive archive(root, false);
    fields(archive);
    return root.dump(4, ' ', false, Json::error_handler_t::replace);
}

void Archive::Read(std::string_view text, const std::function<void(Archive&)>& fields) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting)
            throw JsonError("JSON is nested too deeply");
        return true;
    };
    Json root;
    try {
        root = Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
    if (!root.is_object())
        throw JsonError("JSON is not an object");
    Archive archive(root, true);
    fields(archive);
}

std::optional<Archive> Archive::Member(std::string_view key) {
    const std::string name(key);
    if (reading_ && !node_->contains(name))
        return std::nullopt;
    return Archive((*node_)[name], reading_);
}

Archive Archive::Element(size_t index) {
    return {(*node_)[index], reading_};
}

bool Archive::BeginObject() {
    if (!reading_)
        *node_ = Json::object();
    return node_->is_object();
}

bool Archive::BeginArray(size_t& size) {
    if (!reading_)
        *node_ = Json::array_t(size);
    size = node_->size();
    return node_->is_array();
}

bool Archive::Transfer(bool& value) {
    if (!reading_)
        *node_ = value;
    else if (node_->is_boolean())
        value = node_->get<bool>();
    return node_->is_boolean();
}

bool Archive::Transfer(uint8_t& value) {
    return TransferInteger(*node_, reading_, value);
}

bool Archive::Transfer(int& value) {
    return TransferInteger(*node_, reading_, value);
}

bool Archive::Transfer(int64_t& value) {
    return TransferInteger(*node_, reading_, value);
}

bool Archive::Transfer(float& value) {
    if (!reading_) {
        // By way of its shortest text, so that 0.1f is stored as 0.1 and not as 0.10000000149011612.
        *node_ = std::isfinite(value) ? Json::parse(fmt::format("{}", value)).get<double>() : value;
        return true;
    }
    const bool fits = node_->is_number() && std::abs(node_->get<double>()) <= std::numeric_limits<float>::max();
    if (fits)
        value = node_->get<float>();
    return fits;
}

bool Archive::Transfer(double& value) {
    if (!reading_)
        *node_ = value;
    else if (node_->is_number())
        value = node_->get<double>();
    return node_->is_number();
}

bool Archive::Transfer(std::string& value) {
    if (!reading_)
        *node_ = value;
    else if (node_->is_string())
        value = node_->get<std::string>();
    return node_->is_string();
}

} // namespace engine
