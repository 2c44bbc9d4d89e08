object ZfdForm1: TZfdForm
  Caption = 'تفكيك عمليات نهاد به مدارك دريافت و پرداخت (سرجمع)'
  ClientWidth = 660
  ClientHeight = 1019
  XMLData = '<ZFD/>'
end
