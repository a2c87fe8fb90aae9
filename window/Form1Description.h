#pragma once

#include "FormDescription.h"

// The stored description of the test window: its settings and its six controls in order.
const FormDescription& Form1Description();
