object ZfdForm1: TZfdForm
  Caption = 'تفكيك عمليات مركز مصرف يا تامين كالا'
  ClientWidth = 660
  ClientHeight = 1250
  XMLData = '<ZFD/>'
end
