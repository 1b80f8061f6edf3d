/*
 * Sets up a template's holder node and points it back at the template.
 */
#include "engine/scene/Template.h"

#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(Template) {}

Template::Template() : _holder(Node::MakeHolder("(template)", false)) {
    _holder->_template = this;
}

Template::~Template() = default;

} // namespace Engine
