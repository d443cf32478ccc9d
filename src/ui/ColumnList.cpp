/*
 * Draws the plain text lines of a list box as aligned columns. A delegate splits each line into
 * fields and places them by a layout computed from all the lines in the font in use. Painting, the
 * size hint and the tool tip each ask Layout afresh, so no stored positions can go stale when an
 * item or the font changes. The tool tip also climbs from the list to the form that holds the
 * game, to look up a unit type.
 */
#include "ui/ColumnList.h"

#include <QHelpEvent>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "ui/GameText.h"
#include "ui/QtPremierForm.h"
#include "views/PaddedColumns.h"

namespace marevast::ui {

namespace {

// A blank's width or so between two columns.
constexpr int columngap = 10;
// The field whose tool tip also gives the unit type's whole name.
const QString typeField = QStringLiteral("Type");

class ColumnDelegate : public QStyledItemDelegate {
 public:
  ColumnDelegate(QListWidget* list, QStringList fieldNames)
      : QStyledItemDelegate(list), list_(list), fieldNames_(std::move(fieldNames)) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    item.text.clear();  // the background, selection and focus as the style draws them
    item.widget->style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    const PaddedColumns columns = Layout(item.fontMetrics);
    const QRect area =
        item.widget->style()->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget).adjusted(2, 0, 0, 0);
    painter->save();
    painter->setFont(item.font);
    painter->setPen(
        item.palette.color(item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const std::vector<std::string> fields = columns.Split(ToGameText(text));
    // A line that splits into fewer fields than there are columns is drawn whole as ordinary text;
    // the loop below would otherwise read past the end of fields.
    if (columns.fields == 0 || static_cast<int>(fields.size()) < columns.fields) {
      painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
    } else {
      for (int k = 0; k < columns.fields; ++k) {
        const QString field = FromGameText(fields[k]);
        // The converted text is measured here just as Layout measures it, so the field's width and
        // the column's width agree.
        const int left = area.left() + columns.FieldLeft(k, item.fontMetrics.horizontalAdvance(field));
        painter->drawText(QRect(left, area.top(), area.right() - left, area.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          field);
      }
    }
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const PaddedColumns columns = Layout(option.fontMetrics);
    // The width reaches the end of the last column plus 8 pixels: a last column at 150 that is 40
    // wide gives 198. Without columns back() would have no element to return, so the style's own
    // width stays.
    if (columns.fields > 0) size.setWidth(columns.lefts.back() + columns.widths.back() + 8);
    return size;
  }

  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (event->type() != QEvent::ToolTip || !index.isValid())
      return QStyledItemDelegate::helpEvent(event, view, option, index);
    const std::vector<std::string> fields = Layout(option.fontMetrics).Split(ToGameText(index.data().toString()));
    QStringList parts;
    // Fields and names are paired from the left and the shorter of the two ends the tip.
    for (int k = 0; k < static_cast<int>(fields.size()) && k < fieldNames_.size(); ++k) {
      QString part = fieldNames_[k] + QStringLiteral(": ") + FromGameText(fields[k]);
      if (fieldNames_[k] == typeField)
        if (const QString name = TypeName(fields[k]); !name.isEmpty()) part += QStringLiteral(" (%1)").arg(name);
      parts << part;
    }
    QToolTip::showText(event->globalPos(), parts.join(QStringLiteral(", ")), view);
    return true;
  }

 private:
  PaddedColumns Layout(const QFontMetrics& metrics) const {
    std::vector<std::string> lines;
    for (int i = 0; i < list_->count(); ++i) lines.push_back(ToGameText(list_->item(i)->text()));
    return LayOutPaddedColumns(
        lines, [&](std::string_view field) { return metrics.horizontalAdvance(FromGameText(field)); }, columngap,
        static_cast<int>(fieldNames_.size()));
  }

  // The whole name of a unit type from its short name ("Heavy infantry" for "HvInf").
  QString TypeName(const std::string& shortname) const {
    // The nearest form above the list supplies the unit types. A list outside such a form, or an
    // unknown short name, gives an empty string, and the tip then shows the short name alone.
    for (QWidget* w = list_; w; w = w->parentWidget())
      if (auto* form = qobject_cast<QtPremierForm*>(w)) {
        for (const TUnitType& type : form->State().unittypes)
          if (Text(type.shortname) == shortname) return FromGameText(Text(type.name));
        return {};
      }
    return {};
  }

  QListWidget* list_;
  QStringList fieldNames_;
};

}  // namespace

QStringList UnitLineFields() {
  return {QStringLiteral("Unit"), QStringLiteral("Type"), QStringLiteral("Troops"), QStringLiteral("Quality")};
}

void ShowInColumns(QListWidget* list, const QStringList& fieldNames) {
  // A view does not own its delegate; the delegate is freed with the list because the list is its
  // parent.
  list->setItemDelegate(new ColumnDelegate(list, fieldNames));
}

}  // namespace marevast::ui
