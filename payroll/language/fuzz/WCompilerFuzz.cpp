// The compiler's fuzz harness: whatever the text, the compiler gives code
// or one of its numbered errors, never reads or recurses without bound, and
// what it gives passes the machine's check.
#include "payroll/language/fuzz/WCompilerFuzz.h"

#include "payroll/language/WCPU.h"
#include "payroll/language/tests/WCompilerFixture.h"

namespace {
class TCompilerFuzzClock : public TWCPUClock {
 public:
  int64_t Milliseconds() override { return 0; }
};
}  // namespace

struct TWCompilerFuzz::Impl : wcomptest::TCompileDefsFixture {
  TCompilerFuzzClock Clock;
};

TWCompilerFuzz::TWCompilerFuzz() : d(std::make_unique<Impl>()) {}
TWCompilerFuzz::~TWCompilerFuzz() = default;

int TWCompilerFuzz::Compile(const uint8_t* data, size_t size, QByteArray* code) {
  if (size == 0)
    return 0;
  const int kind = data[0] % 6;
  // Every month of the fixture has its constants (0: the newest).
  const int month = (data[0] / 6) % 12;
  const QString source = QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
  TWCompiler c(source, month, kind, d->defs());
  try {
    c.Compile();
  } catch (const EWCompileError& e) {
    if (!c.Code().isEmpty() || e.ErrNo < 1 || e.ErrNo > 54 || e.ErrNo == 38 || e.ErrNo == 40)
      abort();
    return e.ErrNo;
  }
  if (c.Code().isEmpty() || c.Code().back() != char(WCode::OpExit) || !TWCPU::Verify(c.Code()))
    abort();
  TWCPU cpu(c.Code(), QStringLiteral("fuzz"), month, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            &d->env, 0);
  cpu.SetClock(&d->Clock);
  cpu.InstructionBudget = 20000;
  try {
    cpu.Run(1);
    ++Ended;
  } catch (const EWCPUError&) {
    ++RuntimeErrors;
  }
  if (code)
    *code = c.Code();
  return 0;
}
