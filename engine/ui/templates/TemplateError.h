// The error a UI template raises when its content does not fit: it names where and what.
//
// The message reads "<location>/<object path>: <Type>.<field>: <reason>", for example
// "UH_Login/Panel_Main/Button_Back: Image.color: expected 4 numbers", so a content author can find
// the field. Thrown by Template::Instantiate; nothing of the half-built tree is left behind.
#pragma once

#include <stdexcept>
#include <string>

namespace engine::ui {

class TemplateError : public std::runtime_error {
  public:
    explicit TemplateError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine::ui
