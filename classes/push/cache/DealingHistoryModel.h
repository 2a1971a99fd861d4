#pragma once
// A row of today's dealings, built from one dealing record. The history
// screens add their display texts to it; the data cache stores it as it is.
#include "WebService/dto/ContractSearchDtos.h"

class DealingHistoryModel
{
public:
    explicit DealingHistoryModel(const ContractSearchDtos &dto) : m_dto(dto) {}
    static DealingHistoryModel initWithDto(const ContractSearchDtos &dto) { return DealingHistoryModel(dto); }

    const ContractSearchDtos &dto() const { return m_dto; }

private:
    ContractSearchDtos m_dto;
};
