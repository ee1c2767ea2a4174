/*
 * Defines the global OrvoLock, one object with static storage duration.
 */
#include "foundation/OrvoCriticalSection.h"

TORvoCriticalSection OrvoLock;
