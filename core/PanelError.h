/*
 * An empty subclass whose whole behaviour comes from BaseBean.
 */
#pragma once

#include "core/BaseBean.h"

class PanelError : public BaseBean {};
