object ZfdForm1: TZfdForm
  Caption = 'تفكيك عمليات كالا'
  ClientWidth = 660
  ClientHeight = 899
  XMLData = '<ZFD/>'
end
