object ZfdForm1: TZfdForm
  Caption = 'الگوهاي عمليات حساب'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
