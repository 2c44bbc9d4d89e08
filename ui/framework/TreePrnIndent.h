// What the indented tree prints (accounts, details, locations) share: the
// cell margin of a row by its level (1 mm at the first printed level, the
// indent more for each level below it), the title of a level range, and
// the report variables a print template answers for its definition's
// virtual fields.
//
//   IndentControls = FieldPrintables(this, {"gl_Name", "gl_OName"});   // PrnTemplate.h
//   for (TBRPrintable* c : IndentControls)
//     SetTextIndent(c, TreePrnMargin(level, StLevel, Indent));
#pragma once

#include <QString>
#include <QVariant>

class TComponent;
class TLabel;
class TPanel;
class TWinControl;
class TZfdNumEdit;
class TObject;
class TVirtualField;

// The margin in millimetres of a row of `level`; a start level of 0 is 1.
double TreePrnMargin(int level, int startLevel, double indent);

// The title of a tree print of a level range: the head, then " - از سطح
// %d تا %d", " - از سطح %d به بعد", " - تا سطح %d" or " - تمام سطوح" (0 is
// an open end).
QString TreePrnLevelsTitle(const QString& head, int stLevel, int endLevel);

// The rows of a code tree's print (columns <prefix>_Level, _CDC, _Code):
// for the tree its level range (0 an open end); for the list the
// operational rows (listMode 0) or the rows of one level, with or without
// the operational rows of the levels above it; then the code range, each
// code a quoted text (empty an open end). Added to `where` with " and ".
void AddTreePrnRowsWhere(QString& where, const QString& prefix, bool tree, int stLevel, int endLevel, int listMode,
                         int level, bool withEarlier, const QString& stCode, const QString& endCode);

// The content pages of the tree prints: a label of its caption, a whole
// number edit (fracs decimals) 70 by 24 pixels, a borderless panel at the
// top of its parent.
TLabel* TreePrnLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top,
                     int width = 180);
TZfdNumEdit* TreePrnNumEdit(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int fracs = 0);
TPanel* TreePrnPanel(TComponent* owner, TWinControl* parent, const char* name, int height);

// A print template that answers report variables (virtual fields of its
// data definition) by their content ids; other ids leave the value.
class IPrnReportVars {
 public:
  virtual ~IPrnReportVars() = default;
  virtual void GetReportVariable(int id, QVariant& value) const = 0;
};

// A data definition's print-variable event: the component itself or the
// first owner of the sender that answers report variables gives the value.
void GetPrnVarFromTemplate(TObject* Sender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
