object ZfdForm1: TZfdForm
  Caption = 'خلاصه عمليات كالا'
  ClientWidth = 660
  ClientHeight = 899
  XMLData = '<ZFD/>'
end
