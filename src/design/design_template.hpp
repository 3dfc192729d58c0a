// The design file a user starts from: a complete, commented file of the
// first design of the README (a 300 m barn in South Bend IN with three
// stages of the shipped catalogue's models c, e and g), holding the shipped
// data files' figures, so that it gives the README's results screen on any
// machine.
#ifndef BARNVENT_DESIGN_DESIGN_TEMPLATE_HPP_
#define BARNVENT_DESIGN_DESIGN_TEMPLATE_HPP_

#include <string>

#include "design/design.hpp"

namespace barnvent {

// The template's design.
Design TemplateDesign();

// Its file: a block of comments that says how to edit it and what may be
// left out, then WriteDesign(TemplateDesign()).
std::string DesignTemplateText();

}  // namespace barnvent

#endif  // BARNVENT_DESIGN_DESIGN_TEMPLATE_HPP_
