// The platform's picture in a program that also links the graphic support.
// The latter's holder of one graphic once bore the same class name: the two
// classes then shared one vtable, type and destructor in the program, and
// one of them was destroyed as the other (fields read past a smaller
// object's end, a bigger one's left standing).
#include "platform/ui/ExtCtrls.h"

#include <gtest/gtest.h>
#include <memory>

TEST(PlatformPicture, IsItsOwnClassInAProgramWithTheGraphicSupport) {
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(qRgb(10, 20, 30));
  std::unique_ptr<TObject> object = std::make_unique<TPicture>();
  auto* picture = dynamic_cast<TPicture*>(object.get());
  ASSERT_NE(picture, nullptr);
  EXPECT_NE(dynamic_cast<TPersistent*>(object.get()), nullptr);
  EXPECT_EQ(picture->ClassName(), QStringLiteral("TPicture"));
  picture->SetImage(image);
  EXPECT_EQ(picture->Image().pixel(1, 1), image.pixel(1, 1));
  object.reset();
}
