object ZfdForm1: TZfdForm
  Caption = 'جدول مقادير ثابت'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
