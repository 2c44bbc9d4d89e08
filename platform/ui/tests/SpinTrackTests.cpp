// Spin edits and track bars: read from form text, kept within their range,
// telling every change.
#include "platform/ui/Forms.h"
#include "platform/ui/Spin.h"
#include "platform/ui/TrackBar.h"

#include <gtest/gtest.h>

namespace {
// Loads a spin edit and a track bar from form text, then pushes their values past the limits and
// counts the events. Both controls report to one counter, so the total covers them together.
const char kForm[] = R"(object F: TForm
  object se_Angle: TSpinEdit
    Left = 8
    Top = 8
    Increment = 5
    MaxValue = 180
    MinValue = 0
    Value = 45
  end
  object tb_Angle: TTrackBar
    Left = 8
    Top = 40
    Max = 90
    Frequency = 10
    Position = 30
  end
end
)";
}  // namespace

TEST(SpinTrack, FormTextSetsThemAndValuesStayInRange) {
  // The reader creates controls from the class names in the text, so the classes must be
  // registered first.
  RegisterStandardClasses();
  auto* form = Create<TForm>(nullptr);
  ReadDfmResource(form, QString::fromUtf8(kForm));
  auto* se = dynamic_cast<TSpinEdit*>(form->FindComponent(QStringLiteral("se_Angle")));
  auto* tb = dynamic_cast<TTrackBar*>(form->FindComponent(QStringLiteral("tb_Angle")));
  ASSERT_NE(se, nullptr);
  ASSERT_NE(tb, nullptr);
  EXPECT_EQ(se->Value(), 45);
  EXPECT_EQ(se->Increment(), 5);
  EXPECT_EQ(tb->Max(), 90);
  EXPECT_EQ(tb->Position(), 30);
  EXPECT_EQ(tb->Frequency(), 10);

  int changes = 0;
  se->OnChange = [&](TObject*) { ++changes; };
  tb->OnChange = [&](TObject*) { ++changes; };
  // 500 is cut to the maximum of 180, and the step up that follows has nowhere to go, so it raises
  // no event.
  se->SetValue(500);
  EXPECT_EQ(se->Value(), 180);
  se->stepUp();
  EXPECT_EQ(se->Value(), 180);
  se->SetValue(10);
  se->stepUp();
  EXPECT_EQ(se->Value(), 15);
  // The form text gives no minimum for the track bar; the expected 0 is its default.
  tb->SetPosition(-4);
  EXPECT_EQ(tb->Position(), 0);
  EXPECT_EQ(changes, 4);  // 180, 10, 15 and 0: no change, no event
  // Both bounds 0: no bounds.
  se->SetMaxValue(0);
  se->SetValue(-1000000);
  EXPECT_EQ(se->Value(), -1000000);
  form->Free();
}
