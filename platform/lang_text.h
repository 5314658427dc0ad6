#pragma once
// The SDK's templates use the framework's two-language label.
#include "framework/lang_text.h"
