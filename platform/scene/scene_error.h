#pragma once
// SceneError: what the scene area throws for bad data (malformed JSON, an unknown component type,
// field, method or object path, a value of the wrong kind). Its message is complete and meant for
// people: it names the file and, where there is one, the object path and the field.

#include <stdexcept>
#include <string>

namespace engine {

class SceneError : public std::runtime_error {
  public:
    explicit SceneError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
