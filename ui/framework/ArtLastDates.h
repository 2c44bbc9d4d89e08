// While a TArtLastDatesOnce lives on the user-interface thread, TArtParams
// asks the server for the last voucher date of one question (department,
// software kinds, dates) once: the texts and dates of one report header,
// read one after another, name the same day through one request. The
// outermost one ends the sharing; a nested one changes nothing.
//
//   {
//     const TArtLastDatesOnce once;
//     text = params.GetPeriodText();   // asks
//     end = params.GetEndDate();       // the same answer, no request
//   }
#pragma once

class TArtLastDatesOnce {
 public:
  TArtLastDatesOnce();
  ~TArtLastDatesOnce();
  TArtLastDatesOnce(const TArtLastDatesOnce&) = delete;
  TArtLastDatesOnce& operator=(const TArtLastDatesOnce&) = delete;

 private:
  bool outermost_;
};
