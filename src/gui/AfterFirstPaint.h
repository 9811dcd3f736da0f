#pragma once

#include <QWidget>

#include <functional>

namespace tovrel
{

// Runs `work` once on the widget's thread, as soon as the event loop is back after the widget's
// first paint: for start-up work the first picture on screen need not wait for. Nothing runs
// when the widget is destroyed unpainted.
void runAfterFirstPaint(QWidget *widget, std::function<void()> work);

} // namespace tovrel
