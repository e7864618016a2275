/*
 * Adds nothing to BaseBean beyond a distinct type name.
 */
#pragma once

#include "core/BaseBean.h"

class GrupoPaneles : public BaseBean {};
