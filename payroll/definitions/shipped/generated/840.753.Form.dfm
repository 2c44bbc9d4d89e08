object ZfdForm1: TZfdForm
  Caption = 'سوابق محاسبه و ثبت حقوق'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
