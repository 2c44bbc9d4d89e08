object ZfdForm1: TZfdForm
  Caption = 'تفكيك عمليات مجموعه كالا'
  ClientWidth = 660
  ClientHeight = 494
  XMLData = '<ZFD/>'
end
