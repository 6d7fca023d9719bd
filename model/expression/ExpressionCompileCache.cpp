/*
 * Empties each place, so every later lookup misses until refilled.
 */
#include "model/expression/ExpressionCompileCache.h"

void ExpressionCompileCache::Clear()
{
    for (Place& place : m_places) {
        place = {};
    }
}
