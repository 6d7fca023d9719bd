/*
 * Stores the owner and event number, fixed for the chart's life.
 */
#include "model/ActionChart.h"

ActionChart::ActionChart(QelInstance& owner, int event) : m_owner(owner), m_event(event) {}
