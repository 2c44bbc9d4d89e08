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
class TObject;
class TVirtualField;

// The margin in millimetres of a row of `level`; a start level of 0 is 1.
double TreePrnMargin(int level, int startLevel, double indent);

// The title of a tree print of a level range: the head, then " - از سطح
// %d تا %d", " - از سطح %d به بعد", " - تا سطح %d" or " - تمام سطوح" (0 is
// an open end).
QString TreePrnLevelsTitle(const QString& head, int stLevel, int endLevel);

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
