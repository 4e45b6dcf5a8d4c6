#pragma once
// The drawn year calendar: twelve month blocks of day cells coloured by the
// time table that runs, holidays framed in red, 前/後 days marked, and a
// legend of the tables. One drawing routine serves the screen, the printer
// and the PDF file; the page always keeps the proportions of A4 landscape.

#include <QRectF>
#include <QWidget>

#include "core/tools/year_calendar.h"

namespace varnel::ui {

class YearCalendarView : public QWidget {
  Q_OBJECT
 public:
  YearCalendarView(const DeviceData& data, QWidget* parent);

  void SetCalendar(YearCalendar calendar);
  const YearCalendar& calendar() const { return calendar_; }

  // Draws the whole page into target (screen, printer or PDF page).
  void Paint(QPainter& painter, const QRectF& target) const;

  // Where day j (0-based day of the year) stands in this widget, and which day
  // stands at a point of it (-1: none).
  QRectF DayRect(int day_index) const;
  int DayAt(const QPointF& pos) const;

 signals:
  void DayActivated(DateValue date);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  const DeviceData& data_;
  YearCalendar calendar_;
};

}  // namespace varnel::ui
