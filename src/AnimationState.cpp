/*
 * Defines the global animationState, which exists for the whole program run.
 */
#include "AnimationState.h"

AnimationState animationState;
