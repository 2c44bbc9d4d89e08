object ZfdForm1: TZfdForm
  Caption = 'سوابق اجراي محاسبه معوقه'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
