object ZfdForm1: TZfdForm
  Caption = 'تفكيك عمليات بچ'
  ClientWidth = 660
  ClientHeight = 575
  XMLData = '<ZFD/>'
end
