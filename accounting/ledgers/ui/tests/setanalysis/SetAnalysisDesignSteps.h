// A placed column of the set analyses as the tests design it, and the
// user's settings of it on the conditions page "شرايط" of its editor.
#pragma once

#include "accounting/accounts/ui/SingleTagColCondFrame.h"
#include "accounting/ledgers/ui/SetAnalysisDesign.h"
#include "accounting/ledgers/ui/SetAnalysisParams.h"
#include "controls/ZfdBaseEdit.h"
#include "designer/forms/ui/tests/CompEditSteps.h"
#include "platform/ui/StdCtrls.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// The field, then the conditions page's kind, code, line-sum box and line
// tag 2 (0: no condition).
struct Designed {
  const char* field;
  int kind = -1;  // -1: a fixed column, the page stays off
  const char* code = "";
  bool sumLine = false;
  int tag2 = 0;

  bool operator==(const Designed& o) const {
    return QLatin1String(field) == QLatin1String(o.field) && kind == o.kind &&
           QLatin1String(code) == QLatin1String(o.code) && sumLine == o.sumLine && tag2 == o.tag2;
  }
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const Designed& d) {
  return os << d.field << " kind " << d.kind << " code '" << d.code << "' sum " << d.sumLine << " tag2 " << d.tag2;
}

// The page set as the user sets it for `c`; the page of a fixed column
// must be off.
[[maybe_unused]] void SetConditions(TceSetAnalysisCodeFrame* conds, const Designed& c) {
  EXPECT_EQ(conds->cb_FieldKind->Enabled(), c.kind >= 0) << c.field;
  if (c.kind < 0)
    return;
  compeditsteps::Pick(conds->cb_FieldKind, conds->ItemOfKind(c.kind));
  if (c.kind == sfkOneCode)
    conds->edt_Code->SetText(QString::fromLatin1(c.code));
  conds->cb_SumLine->SetChecked(c.sumLine);
  if (c.tag2) {
    TSingleTagColCondFrame* tag = conds->TagsFrame->TransTagFrames[1];
    ASSERT_TRUE(tag);
    compeditsteps::Pick(tag->cb_Num, 2);  // "equal to the value typed"
    tag->edt_Num->SetText(QString::number(c.tag2));
  }
}

}  // namespace
