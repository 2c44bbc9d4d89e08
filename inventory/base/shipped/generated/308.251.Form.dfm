object ZfdForm1: TZfdForm
  Caption = 'الگوهاي عمليات مالي كالاها (انبار)'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
